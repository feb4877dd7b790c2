/*
 * Feeds TCheckPanel fixed lists of findings and checks what it shows and what it signals.
 * ShowFindings replaces the whole list each time, so the tests follow what must survive that: the
 * current finding, the summary and the panel's width. Rows follow the order of the findings given,
 * which lets the tests address a finding by its row. The panel is really shown, because clicks and
 * row heights depend on its layout.
 */
#include <QCoreApplication>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include "CheckPanel.h"

namespace {

// The code is passed on as a view; the callers here give string literals, which live as long as
// the program.
TFinding Finding(TSeverity severity, std::optional<TFindingCell> cell, std::string_view code, std::string text)
{
    return {severity, cell, code, std::move(text)};
}

// As the check gives them: errors, warnings, notes.
const std::vector<TFinding> SomeFindings = {
    Finding(TSeverity::Error, std::nullopt, "version", "The map's version is 2."),
    Finding(TSeverity::Warning, TFindingCell{20, 30}, "pill-terrain", "This pill stands on Forest."),
    Finding(TSeverity::Warning, TFindingCell{7, 200}, "base-in-band", "This base stands in the border band."),
    Finding(TSeverity::Note, std::nullopt, "no-starts", "The map has no start positions."),
};

// Both this and Picture convert to ARGB32, because QImage counts images of different formats as
// unequal even when they look the same.
QImage MarkOf(const QTreeWidgetItem* item)
{
    return item->icon(0).pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
}

QImage Picture(const char* name)
{
    return QImage(QString(":/pictures/%1.png").arg(name)).convertToFormat(QImage::Format_ARGB32);
}

// Shows the panel at a fixed 500 by 300 pixels and offers its list and rows to the tests.
class CheckPanel : public ::testing::Test {
protected:
    CheckPanel()
    {
        Panel.resize(500, 300);
        Panel.show();
        // EXPECT is used because the ASSERT macros return from the function, which a constructor
        // does not allow.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&Panel));
    }

    QTreeWidget& List() const { return *Panel.FindingList(); }
    QTreeWidgetItem* Row(int row) const { return List().topLevelItem(row); }

    // As the system delivers one: a click, then the double-click event.
    void DoubleClick(int row)
    {
        // visualItemRect gives viewport coordinates, so the clicks go to the viewport and not to
        // the tree itself.
        const QPoint centre = List().visualItemRect(Row(row)).center();
        QTest::mouseClick(List().viewport(), Qt::LeftButton, Qt::NoModifier, centre);
        QTest::mouseDClick(List().viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    }

    TCheckPanel Panel;
};

} // namespace

TEST_F(CheckPanel, ListsEachFindingWithItsMarkCellAndSentence)
{
    EXPECT_EQ(Panel.windowTitle(), "Map Check");
    Panel.ShowFindings(SomeFindings);

    // A finding without a cell leaves column 0 with its mark but no text.
    const struct {
        const char* Mark;
        const char* Cell;
        const char* Text;
    } rows[] = {
        {"check-error", "", "The map's version is 2."},
        {"check-warning", "(20, 30)", "This pill stands on Forest."},
        {"check-warning", "(7, 200)", "This base stands in the border band."},
        {"check-note", "", "The map has no start positions."},
    };
    ASSERT_EQ(List().topLevelItemCount(), 4);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(MarkOf(Row(i)), Picture(rows[i].Mark));
        EXPECT_EQ(Row(i)->text(0), rows[i].Cell);
        EXPECT_EQ(Row(i)->text(1), rows[i].Text);
    }
    EXPECT_EQ(Row(0)->toolTip(0), "Error");
    // One finding takes the singular and two the plural, so both forms are covered.
    EXPECT_EQ(Panel.Summary(), "1 error, 2 warnings, 1 note");

    Panel.ShowFindings({});
    EXPECT_EQ(List().topLevelItemCount(), 0);
    EXPECT_EQ(Panel.Summary(), "No findings: the game reads this map as the editor shows it.");
}

TEST_F(CheckPanel, DoubleClickAsksForTheFindingsCell)
{
    Panel.ShowFindings(SomeFindings);
    QSignalSpy chosen(&Panel, &TCheckPanel::CellChosen);

    DoubleClick(2);
    // The single click before the double-click must not signal, or the count would be 2.
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen[0][0].toInt(), 7);
    EXPECT_EQ(chosen[0][1].toInt(), 200);

    DoubleClick(0); // the version concerns no cell
    DoubleClick(3);
    // The count stays at 1, so neither row without a cell sent a signal.
    EXPECT_EQ(chosen.count(), 1);
}

// The list is refreshed after every edit: the finding the maker is on stays current.
TEST_F(CheckPanel, CurrentFindingStaysCurrentAcrossARefresh)
{
    Panel.ShowFindings(SomeFindings);
    List().setCurrentItem(Row(2));

    std::vector<TFinding> fixedOne = SomeFindings;
    // Removing the finding at index 1 moves the current one from row 2 to row 1. Keeping the row
    // number would leave the note current, so the panel has to find the same finding again.
    fixedOne.erase(fixedOne.begin() + 1);
    Panel.ShowFindings(fixedOne);
    ASSERT_NE(List().currentItem(), nullptr);
    EXPECT_EQ(List().currentItem()->text(1), "This base stands in the border band.");

    // Now the current finding itself goes. Nothing may take its place, so the list is left with no
    // current row.
    fixedOne.erase(fixedOne.begin() + 1);
    Panel.ShowFindings(fixedOne);
    EXPECT_EQ(List().currentItem(), nullptr);
}

// A long sentence wraps within the panel: whole, on more lines, and the panel no wider.
TEST_F(CheckPanel, LongSentencesWrapAndThePanelKeepsItsWidth)
{
    // Taken before the long sentence arrives, so that the hint afterwards shows whether the text
    // pushed the panel wider.
    const QSize hintBefore = Panel.sizeHint();
    std::vector<TFinding> findings = SomeFindings;
    findings.push_back(Finding(TSeverity::Warning, TFindingCell{100, 100}, "long",
                               "This sentence runs on and on, well past the width of the panel that shows it, "
                               "so that it has to take more than one line, and then still more of them."));
    Panel.ShowFindings(findings);
    QCoreApplication::processEvents();

    // Row 0 holds a short sentence and serves as the measure of one line; row 4 is the long
    // finding appended last.
    const int oneLine = List().visualItemRect(Row(0)).height();
    const int wrapped = List().visualItemRect(Row(4)).height();
    EXPECT_GT(wrapped, 2 * oneLine) << "the sentence takes several lines";
    // A maximum of 0 means that there is nothing to scroll to.
    EXPECT_EQ(List().horizontalScrollBar()->maximum(), 0) << "nothing is out of sight to the side";
    EXPECT_EQ(Panel.sizeHint().width(), hintBefore.width());
    EXPECT_EQ(Panel.width(), 500);

    Panel.resize(300, 300);
    QCoreApplication::processEvents();
    EXPECT_GT(List().visualItemRect(Row(4)).height(), wrapped) << "a narrower panel, more lines";
}
