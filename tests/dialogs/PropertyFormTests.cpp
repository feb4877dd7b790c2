// Layout, focus and typing in the property dialogs.

#include <ostream>
#include <vector>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "PropertyDialogFixture.h"

namespace {

// What one dialog should look like. Labels and Boxes run in parallel: the same index is the same
// row, so both need the same length. Boxes and TabOrder hold object names, not shown texts.
struct TFormCase {
    TObjectKind Kind;
    const char* Caption;
    std::vector<const char*> Labels; // value rows, top to bottom
    std::vector<const char*> Boxes;
    std::vector<const char*> TabOrder; // from the control that has the focus first
};

// In the base dialog the focus starts on OK and reaches the value boxes after Cancel; in the other
// two it starts on the first value box.
const TFormCase FormCases[] = {
    {TObjectKind::Pill,
     "Pill Properties",
     {"Owner (0-255):", "Armour (0-15):", "Speed (0-255):"},
     {"edtOwner", "edtArmour", "edtSpeed"},
     {"edtOwner", "edtArmour", "edtSpeed", "btnOk", "btnCancel"}},
    {TObjectKind::Base,
     "Base Properties",
     {"Owner (0-255):", "Armour (0-90):", "Shells (0-90):", "Mines (0-90):"},
     {"edtOwner", "edtArmour", "edtShells", "edtMines"},
     {"btnOk", "btnCancel", "edtOwner", "edtArmour", "edtShells", "edtMines"}},
    {TObjectKind::Start,
     "Start Properties",
     {"Direction (0-15):"},
     {"edtDirection"},
     {"edtDirection", "btnOk", "btnCancel"}},
};

// GoogleTest finds this through the namespace of TFormCase and uses it to name the case in its
// messages, instead of printing raw bytes.
void PrintTo(const TFormCase& c, std::ostream* os)
{
    *os << c.Caption;
}

class FormTest : public PropertyDialogTest, public ::testing::WithParamInterface<TFormCase> {};

// Finds a label by the exact place of its top left corner, as the labels are not looked up by
// name. Gives null when none is there, so callers assert before reading the text.
QLabel* LabelAt(const QWidget& dialog, QPoint position)
{
    for (QLabel* label : dialog.findChildren<QLabel*>())
        if (label->pos() == position)
            return label;
    return nullptr;
}

} // namespace

TEST_P(FormTest, LaysOutTheCellAndValueRows)
{
    const TFormCase& c = GetParam();
    TPropertyDialog& dialog = Show(c.Kind);

    EXPECT_EQ(dialog.windowTitle(), c.Caption);
    EXPECT_EQ(dialog.size(), QSize(180, 205));
    // Equal smallest and largest sizes mean that the dialog cannot be resized.
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());

    for (QLineEdit* cellBox : {dialog.edtX, dialog.edtY}) {
        EXPECT_TRUE(cellBox->isReadOnly());
        EXPECT_EQ(cellBox->focusPolicy(), Qt::NoFocus);
        // The cell boxes take the button colour as their background, which sets them apart from
        // the boxes that can be edited.
        EXPECT_EQ(cellBox->palette().color(QPalette::Base), cellBox->palette().color(QPalette::Button));
    }
    EXPECT_EQ(dialog.edtX->geometry(), QRect(24, 8, 53, 24));
    EXPECT_EQ(dialog.edtY->geometry(), QRect(120, 8, 53, 24));
    ASSERT_NE(LabelAt(dialog, {8, 12}), nullptr);
    EXPECT_EQ(LabelAt(dialog, {8, 12})->text(), "x:");
    ASSERT_NE(LabelAt(dialog, {104, 12}), nullptr);
    EXPECT_EQ(LabelAt(dialog, {104, 12})->text(), "y:");

    for (size_t row = 0; row < c.Boxes.size(); ++row) {
        // Rows are 28 apart, with each label 4 below the top of its box. The fourth base row is at
        // 56 + 3 * 28 = 140 and ends at 164, above the buttons at 176.
        const int y = 56 + 28 * int(row);
        EXPECT_EQ(Box(c.Boxes[row])->geometry(), QRect(120, y, 53, 24)) << c.Boxes[row];
        const QLabel* label = LabelAt(dialog, {8, y + 4});
        ASSERT_NE(label, nullptr) << c.Labels[row];
        EXPECT_EQ(label->text(), c.Labels[row]);
    }

    EXPECT_EQ(dialog.btnOk->geometry(), QRect(20, 176, 75, 25));
    EXPECT_EQ(dialog.btnCancel->geometry(), QRect(100, 176, 75, 25));
    EXPECT_EQ(dialog.btnOk->text(), "OK");
    EXPECT_EQ(dialog.btnCancel->text(), "Cancel");
    EXPECT_TRUE(dialog.btnOk->isDefault());
}

TEST_P(FormTest, FocusStartsOnTheFirstControlAndTabWalksTheRows)
{
    const TFormCase& c = GetParam();
    TPropertyDialog& dialog = Show(c.Kind);
    // The application has no focus widget until one of its windows is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));

    // Tab is pressed after each check, the last one included. For a pill that makes five presses
    // over five controls, so the focus is back on edtOwner when the loop ends.
    for (const char* expected : c.TabOrder) {
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), expected);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(QApplication::focusWidget()->objectName(), c.TabOrder.front()) << "Tab wraps round";
}

TEST_P(FormTest, ShowsTheRecordWhenOpened)
{
    const TFormCase& c = GetParam();
    // Set before Show, so that the dialog opens on these values. Within a record no two are alike,
    // so a box showing the wrong field is noticed.
    Records = {{21, 22, 23, 4, 25}, {31, 32, 33, 34, 35, 36}, {41, 42, 7}};
    TPropertyDialog& dialog = Show(c.Kind);
    const std::vector<uint8_t> bytes = Records.Bytes(c.Kind);

    EXPECT_EQ(dialog.edtX->text(), QString::number(bytes[0]));
    EXPECT_EQ(dialog.edtY->text(), QString::number(bytes[1]));
    // Bytes 0 and 1 are the cell, so value row r is byte r + 2: the third pill row, the speed, is
    // byte 4 and shows 25.
    for (size_t row = 0; row < c.Boxes.size(); ++row)
        EXPECT_EQ(Box(c.Boxes[row])->text(), QString::number(bytes[row + 2])) << c.Boxes[row];
}

// Runs each of the three tests above on each of the three dialogs.
INSTANTIATE_TEST_SUITE_P(AllDialogs, FormTest, ::testing::ValuesIn(FormCases));

TEST_F(PropertyDialogTest, TypingStopsAtTheDigitsOfTheLargestValue)
{
    // The limit counts digits, not value: 255 allows three, so 1234 stops at 123, while 15 and 90
    // allow two, so it stops at 12.
    const struct {
        TObjectKind Kind;
        const char* Box;
        const char* Kept;
    } limits[] = {
        {TObjectKind::Pill, "edtOwner", "123"},
        {TObjectKind::Pill, "edtArmour", "12"},
        {TObjectKind::Pill, "edtSpeed", "123"},
        {TObjectKind::Base, "edtArmour", "12"},
        {TObjectKind::Base, "edtMines", "12"},
        {TObjectKind::Start, "edtDirection", "12"},
    };
    for (const auto& limit : limits) {
        Show(limit.Kind);
        Box(limit.Box)->clear();
        QTest::keyClicks(Box(limit.Box), "1234");
        EXPECT_EQ(Box(limit.Box)->text(), limit.Kept) << limit.Box;
    }
}

TEST_F(PropertyDialogTest, AWideOpeningTextCanOnlyBeShortened)
{
    // Three digits in a box that takes two when typing: the opening text is shown whole although
    // typing could not produce it.
    Records.Pill.Armour = 200;
    Show(TObjectKind::Pill);
    QLineEdit* armour = Box("edtArmour");

    QTest::keyClicks(armour, "5");
    EXPECT_EQ(armour->text(), "200");

    // Leaves 20, which already fills the two places, so the 5 is refused. The next Backspace
    // leaves 2, and then the 3 fits.
    QTest::keyClick(armour, Qt::Key_Backspace);
    QTest::keyClicks(armour, "5");
    EXPECT_EQ(armour->text(), "20");

    QTest::keyClick(armour, Qt::Key_Backspace);
    QTest::keyClicks(armour, "3");
    EXPECT_EQ(armour->text(), "23");

    // Shortened once, the box keeps to the limit even for the opening text.
    QTest::keyClick(armour, Qt::Key_Backspace);
    // From 2, the first zero gives 20 and the second is refused.
    QTest::keyClicks(armour, "00");
    EXPECT_EQ(armour->text(), "20");
}
