// Checking, storing and reporting the values of the property dialogs.

#include <cstddef>
#include <optional>
#include <ostream>

#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "PropertyDialogFixture.h"

namespace {

// One typed text and its outcome. Stored alone picks which set of checks ValueCheckTest runs, so a
// passing row leaves Message empty.
struct TValueCase {
    TObjectKind Kind;
    const char* Box;
    size_t Field; // byte of the record the box stores
    const char* Typed;
    std::optional<uint8_t> Stored; // none: the check fails with Message
    const char* Message;
};

// Limits are tested from both sides, such as Armour 15 stored and 16 refused. In the Stored column
// {} means no value, while the 0 of the base's Owner is a value to be stored. The last rows fix
// how text is read: a leading blank or plus sign is accepted, a trailing blank is not, $
// introduces hexadecimal ($C is 12) and needs a digit after it, and a leading zero does not mean
// octal, so 012 is 12 and not 10.
const TValueCase ValueCases[] = {
    {TObjectKind::Pill, "edtOwner", offsetof(TPillInfo, Owner), "255", 255, ""},
    {TObjectKind::Pill, "edtOwner", offsetof(TPillInfo, Owner), "256", {}, "Owner must be a value between 0 and 255"},
    {TObjectKind::Pill, "edtArmour", offsetof(TPillInfo, Armour), "15", 15, ""},
    {TObjectKind::Pill, "edtArmour", offsetof(TPillInfo, Armour), "16", {}, "Armour must be a value between 0 and 15"},
    {TObjectKind::Pill, "edtSpeed", offsetof(TPillInfo, Speed), "255", 255, ""},
    {TObjectKind::Pill, "edtSpeed", offsetof(TPillInfo, Speed), "256", {}, "Speed must be a value between 0 and 255"},
    {TObjectKind::Base, "edtOwner", offsetof(TBaseInfo, Owner), "0", 0, ""},
    {TObjectKind::Base, "edtOwner", offsetof(TBaseInfo, Owner), "256", {}, "Owner must be a value between 0 and 255"},
    {TObjectKind::Base, "edtArmour", offsetof(TBaseInfo, Armour), "90", 90, ""},
    {TObjectKind::Base, "edtArmour", offsetof(TBaseInfo, Armour), "91", {}, "Armour must be a value between 0 and 90"},
    {TObjectKind::Base, "edtShells", offsetof(TBaseInfo, Shells), "90", 90, ""},
    {TObjectKind::Base, "edtShells", offsetof(TBaseInfo, Shells), "91", {}, "Shells must be a value between 0 and 90"},
    {TObjectKind::Base, "edtMines", offsetof(TBaseInfo, Mines), "90", 90, ""},
    {TObjectKind::Base, "edtMines", offsetof(TBaseInfo, Mines), "91", {}, "Mines must be a value between 0 and 90"},
    {TObjectKind::Start, "edtDirection", offsetof(TStartInfo, Direction), "15", 15, ""},
    {TObjectKind::Start, "edtDirection", offsetof(TStartInfo, Direction), "16", {}, "Direction must be a value between 0 and 15"},
    // How a box's text is read as a number.
    {TObjectKind::Pill, "edtOwner", offsetof(TPillInfo, Owner), "", {}, "Owner must be a value between 0 and 255"},
    {TObjectKind::Pill, "edtOwner", offsetof(TPillInfo, Owner), "-1", {}, "Owner must be a value between 0 and 255"},
    {TObjectKind::Pill, "edtOwner", offsetof(TPillInfo, Owner), "12 ", {}, "Owner must be a value between 0 and 255"},
    {TObjectKind::Pill, "edtOwner", offsetof(TPillInfo, Owner), "abc", {}, "Owner must be a value between 0 and 255"},
    {TObjectKind::Pill, "edtOwner", offsetof(TPillInfo, Owner), "$", {}, "Owner must be a value between 0 and 255"},
    {TObjectKind::Pill, "edtOwner", offsetof(TPillInfo, Owner), " 12", 12, ""},
    {TObjectKind::Pill, "edtOwner", offsetof(TPillInfo, Owner), "+12", 12, ""},
    {TObjectKind::Pill, "edtOwner", offsetof(TPillInfo, Owner), "$C", 12, ""},
    {TObjectKind::Pill, "edtOwner", offsetof(TPillInfo, Owner), "$ff", 255, ""},
    {TObjectKind::Pill, "edtOwner", offsetof(TPillInfo, Owner), "012", 12, ""},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TValueCase; a failing row is then named by its box and text instead of a dump of its bytes.
void PrintTo(const TValueCase& c, std::ostream* os)
{
    *os << c.Box << " typed \"" << c.Typed << '"';
}

class ValueCheckTest : public PropertyDialogTest, public ::testing::WithParamInterface<TValueCase> {};

} // namespace

TEST_P(ValueCheckTest, StoresAPassingValueOrReportsItAndStaysOpen)
{
    const TValueCase& c = GetParam();
    Show(c.Kind);
    // A copy of the whole record taken before typing, so the last check also notices a change to a
    // byte other than the box's own.
    std::vector<uint8_t> expected = Records.Bytes(c.Kind);

    TypeAndPressOk(c.Box, c.Typed);

    // Tests whether a value is present, not whether it is nonzero: the row storing 0 takes this
    // branch too.
    if (c.Stored) {
        expected[c.Field] = *c.Stored;
        EXPECT_TRUE(Prompts.Errors.empty());
        EXPECT_FALSE(Dialog->isVisible());
        EXPECT_EQ(Dialog->result(), QDialog::Accepted);
    } else {
        // Ends the test unless there is exactly one error, since the lines below read element 0.
        ASSERT_EQ(Prompts.Errors.size(), 1u);
        EXPECT_EQ(Prompts.Errors[0].Parent, Dialog.get());
        EXPECT_EQ(Prompts.Errors[0].Title, "Error");
        EXPECT_EQ(Prompts.Errors[0].Text, c.Message);
        EXPECT_TRUE(Dialog->isVisible());
        EXPECT_EQ(Dialog->focusWidget(), Box(c.Box));
    }
    // After a refused value, expected is still the untouched copy, so one comparison serves both
    // outcomes.
    EXPECT_EQ(Records.Bytes(c.Kind), expected);
}

INSTANTIATE_TEST_SUITE_P(AllRows, ValueCheckTest, ::testing::ValuesIn(ValueCases));

TEST_F(PropertyDialogTest, ReportsTheTopmostBadRowAndStoresNothingUntilAllPass)
{
    Show(TObjectKind::Pill);
    Box("edtOwner")->setText("300");
    Box("edtArmour")->setText("20");
    Box("edtSpeed")->setText("x");
    // Taken after the boxes are filled and before the first OK, as the state that each refused OK
    // must leave alone.
    const std::vector<uint8_t> original = Records.Bytes(TObjectKind::Pill);

    // Each round repairs the box reported by the round before, which brings up the next row: 300,
    // 20, x reports Owner; 7, 20, x reports Armour; 7, 7, x reports Speed.
    const struct {
        const char* Fix;
        const char* Message;
        const char* Focused;
    } rounds[] = {
        {nullptr, "Owner must be a value between 0 and 255", "edtOwner"},
        {"edtOwner", "Armour must be a value between 0 and 15", "edtArmour"},
        {"edtArmour", "Speed must be a value between 0 and 255", "edtSpeed"},
    };
    for (const auto& round : rounds) {
        if (round.Fix)
            Box(round.Fix)->setText("7");
        // Drops the previous round's error so that the size check counts this OK alone.
        Prompts.Errors.clear();
        PressOk();
        ASSERT_EQ(Prompts.Errors.size(), 1u);
        EXPECT_EQ(Prompts.Errors[0].Text, round.Message);
        EXPECT_EQ(Dialog->focusWidget(), Box(round.Focused));
        EXPECT_EQ(Records.Bytes(TObjectKind::Pill), original);
    }

    Box("edtSpeed")->setText("7");
    PressOk();
    EXPECT_FALSE(Dialog->isVisible());
    EXPECT_EQ(Records.Pill.Owner, 7);
    EXPECT_EQ(Records.Pill.Armour, 7);
    EXPECT_EQ(Records.Pill.Speed, 7);
    EXPECT_EQ(Records.Pill.X, 20);
    EXPECT_EQ(Records.Pill.Y, 30);
}

TEST_F(PropertyDialogTest, AValueWiderThanTheTypingLimitIsShownWholeAndRejected)
{
    // Set in the record before Show, so that the dialog opens on it; 200 has one digit more than
    // the highest armour, 15.
    Records.Pill.Armour = 200;
    Show(TObjectKind::Pill);
    EXPECT_EQ(Box("edtArmour")->text(), "200");

    PressOk();
    ASSERT_EQ(Prompts.Errors.size(), 1u);
    EXPECT_EQ(Prompts.Errors[0].Text, "Armour must be a value between 0 and 15");
    EXPECT_EQ(Records.Pill.Armour, 200);
}

TEST_F(PropertyDialogTest, OkReportsAChangeOnlyWhenAStoredValueDiffers)
{
    Show(TObjectKind::Base);
    PressOk();
    EXPECT_FALSE(Dialog->RecordChanged());

    Show(TObjectKind::Base);
    TypeAndPressOk("edtOwner", "2");
    EXPECT_FALSE(Dialog->RecordChanged()) << "the same value typed again";

    Show(TObjectKind::Base);
    TypeAndPressOk("edtMines", "81");
    EXPECT_TRUE(Dialog->RecordChanged());
}

TEST_F(PropertyDialogTest, CancelEscapeAndTheCloseBoxStoreNothing)
{
    const struct {
        const char* Way;
        void (*Close)(TPropertyDialog&);
    } ways[] = {
        {"Cancel", [](TPropertyDialog& d) { QTest::mouseClick(d.btnCancel, Qt::LeftButton); }},
        {"Escape", [](TPropertyDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
        {"close box", [](TPropertyDialog& d) { d.close(); }},
    };
    for (const auto& way : ways) {
        Show(TObjectKind::Start);
        // Leaves an unsaved 5 in the box, so a way of closing that stored it would show as a
        // change from 3.
        Box("edtDirection")->setText("5");
        way.Close(*Dialog);
        EXPECT_FALSE(Dialog->isVisible()) << way.Way;
        EXPECT_EQ(Dialog->result(), QDialog::Rejected) << way.Way;
        EXPECT_FALSE(Dialog->RecordChanged()) << way.Way;
        EXPECT_EQ(Records.Start.Direction, 3) << way.Way;
    }
}

// Through the modal loop the main window uses.
TEST_F(PropertyDialogTest, EditRecordTellsTheCallerWhetherTheRecordChanged)
{
    Show(TObjectKind::Pill).hide();
    // EditRecord does not return until the dialog closes, so the input is queued first and runs
    // once the modal loop handles timers. Passing the dialog as context drops the call if the
    // dialog is gone.
    QTimer::singleShot(0, Dialog.get(), [this] { TypeAndPressOk("edtArmour", "3"); });
    EXPECT_TRUE(Dialog->EditRecord());
    EXPECT_EQ(Records.Pill.Armour, 3);

    Show(TObjectKind::Base).hide();
    // Nothing is typed here. The dialog is accepted and EditRecord still returns false, so false
    // does not mean cancelled.
    QTimer::singleShot(0, Dialog.get(), [this] { QTest::keyClick(Dialog->focusWidget(), Qt::Key_Return); });
    EXPECT_FALSE(Dialog->EditRecord()) << "Enter on the base dialog presses OK at once";
    EXPECT_EQ(Dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(Prompts.Errors.empty());
}
