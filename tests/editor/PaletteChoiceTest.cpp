/*
 * Checks that the tool strip's palette and tool buttons are told apart by their ids in a button
 * group. The fixture builds a strip and blanks the buttons' hints before a test body runs. Both
 * tests first check the choice at start, then click through a table and compare what the strip
 * reports after each click.
 */
#include <QButtonGroup>
#include <QToolButton>
#include <QWidget>

#include <gtest/gtest.h>

#include "PaletteChoice.h"
#include "ToolStrip.h"

namespace {

// Buttons are known by their ids, not by their hints: with every hint gone each still means what it did.
class TToolStripIdsTest : public ::testing::Test {
protected:
    TToolStripIdsTest()
    {
        for (QToolButton* button : Strip.CoolBar1->findChildren<QToolButton*>())
            button->setToolTip(QString());
    }

    // Declared before Strip because BuildToolStrip takes its address, and members are built in the
    // order they are declared.
    QWidget Parent;
    TToolStrip Strip = BuildToolStrip(&Parent);
};

TEST_F(TToolStripIdsTest, EachPaletteButtonPaintsItsOwnChoice)
{
    EXPECT_EQ(PaletteChoice(Strip), TPaintChoice::Building) << "Building is down at start";
    const struct {
        QToolButton* Button;
        TPaintChoice Choice;
    } cases[] = {
        {Strip.sbRiver, TPaintChoice::River},   {Strip.sbSwamp, TPaintChoice::Swamp},
        {Strip.sbRoad, TPaintChoice::Road},     {Strip.sbForest, TPaintChoice::Forest},
        {Strip.sbRubble, TPaintChoice::Rubble}, {Strip.sbGrass, TPaintChoice::Grass},
        {Strip.sbDamage, TPaintChoice::Damage}, {Strip.sbBoat, TPaintChoice::Boat},
        {Strip.sbMine, TPaintChoice::MineToggle}, {Strip.sbDeepSea, TPaintChoice::DeepSea},
        {Strip.sbBuilding, TPaintChoice::Building},
    };
    // Building comes last in the table: it is down at start, so only after other clicks does its
    // own have something to change.
    for (const auto& test : cases) {
        test.Button->click();
        EXPECT_EQ(PaletteChoice(Strip), test.Choice) << test.Button->objectName().toStdString();
    }
}

TEST_F(TToolStripIdsTest, EachToolButtonCarriesItsToolId)
{
    EXPECT_EQ(Strip.ToolGroup->checkedId(), static_cast<int>(TToolId::Select));
    const struct {
        QToolButton* Button;
        TToolId Id;
    } cases[] = {
        {Strip.sbDraw, TToolId::Draw}, {Strip.sbBase, TToolId::Base},       {Strip.sbStart, TToolId::Start},
        {Strip.sbPill, TToolId::Pill}, {Strip.sbSelect, TToolId::Select},
    };
    for (const auto& test : cases) {
        test.Button->click();
        EXPECT_EQ(Strip.ToolGroup->checkedId(), static_cast<int>(test.Id)) << test.Button->objectName().toStdString();
        // The lookup has to work the other way too, from the id to the button.
        EXPECT_EQ(Strip.ToolGroup->button(static_cast<int>(test.Id)), test.Button);
    }
}

} // namespace
