/*
 * Lists the findings of the map check under a line that counts them by severity. ShowFindings
 * makes a fresh item for each finding and replaces the whole list, then finds the former current
 * row again by the code and cell stored on the items. The same stored cell is what an activated
 * row sends out through CellChosen. Rows take their height from a delegate that measures each
 * sentence at the column's present width. The widgets are made on demand, so the public methods
 * call Build before using them.
 */
#include "CheckPanel.h"

#include <memory>

#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "BuiltInPicture.h"

namespace {

enum TColumn { CellColumn, TextColumn };

// What tells findings apart across a refresh: the code and the cell.
constexpr int CellRole = Qt::UserRole;
constexpr int CodeRole = Qt::UserRole + 1;

// The icons are loaded at the first call and kept. Their order must match the numeric values of
// TSeverity, which serve as the index.
const QIcon& SeverityIcon(TSeverity severity)
{
    static const QIcon icons[] = {BuiltInIcon("check-error"), BuiltInIcon("check-warning"), BuiltInIcon("check-note")};
    return icons[static_cast<int>(severity)];
}

QString SeverityWord(TSeverity severity)
{
    QString word = SeverityName(severity);
    word[0] = word[0].toUpper();
    return word;
}

// Only a count of 1 goes without the plural: CountOf(1, "error") gives "1 error", CountOf(2,
// "error") gives "2 errors".
QString CountOf(int count, const char* severity)
{
    return QStringLiteral("%1 %2%3").arg(count).arg(severity).arg(count == 1 ? "" : "s");
}

QString SummaryText(const std::vector<TFinding>& findings)
{
    if (findings.empty())
        return QStringLiteral("No findings: the game reads this map as the editor shows it.");
    // One counter for each severity, indexed by its value; a further severity needs a larger array
    // here, an icon in SeverityIcon and a place in the loop below.
    int counts[3] = {};
    for (const TFinding& finding : findings)
        ++counts[static_cast<int>(finding.Severity)];
    QStringList parts;
    for (TSeverity severity : {TSeverity::Error, TSeverity::Warning, TSeverity::Note})
        if (const int count = counts[static_cast<int>(severity)])
            parts << CountOf(count, SeverityName(severity));
    return parts.join(QStringLiteral(", "));
}

// The item has no parent yet; the caller hands it to the tree, which then owns it.
QTreeWidgetItem* FindingItem(const TFinding& finding)
{
    auto* item = new QTreeWidgetItem;
    item->setIcon(CellColumn, SeverityIcon(finding.Severity));
    item->setToolTip(CellColumn, SeverityWord(finding.Severity));
    // The severity shows only as an icon, so screen readers are given the word.
    item->setData(CellColumn, Qt::AccessibleTextRole, SeverityWord(finding.Severity));
    // A finding about no single cell leaves CellRole unset. Activating its row then does nothing,
    // and SameFinding sees two such rows as having equal cells.
    if (finding.Cell) {
        item->setText(CellColumn, QStringLiteral("(%1, %2)").arg(finding.Cell->X).arg(finding.Cell->Y));
        item->setData(CellColumn, CellRole, QPoint(finding.Cell->X, finding.Cell->Y));
    }
    item->setData(CellColumn, CodeRole, QString::fromLatin1(finding.Code.data(), int(finding.Code.size())));
    const QString text = QString::fromStdString(finding.Text);
    item->setText(TextColumn, text);
    item->setToolTip(TextColumn, text);
    return item;
}

// Gives each row the height its sentence takes at the width of the sentences' column; the
// view itself asks with no width, and the sentence would take one line however long.
class TWrappingDelegate : public QStyledItemDelegate {
public:
    explicit TWrappingDelegate(QTreeView* view) : QStyledItemDelegate(view), FView(view) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (index.column() != TextColumn)
            return QStyledItemDelegate::sizeHint(option, index);
        QStyleOptionViewItem sized = option;
        // The width makes the text wrap as it will be drawn; the height is practically unlimited
        // so that it does not restrict the measurement.
        sized.rect = QRect(0, 0, FView->columnWidth(TextColumn), QWIDGETSIZE_MAX);
        return QStyledItemDelegate::sizeHint(sized, index);
    }

private:
    QTreeView* FView;
};

// The sentence is not compared, so a finding whose wording changed between refreshes still counts
// as the same one.
bool SameFinding(const QTreeWidgetItem* a, const QTreeWidgetItem* b)
{
    return a->data(CellColumn, CodeRole) == b->data(CellColumn, CodeRole) &&
           a->data(CellColumn, CellRole) == b->data(CellColumn, CellRole);
}

} // namespace

TCheckPanel::TCheckPanel(QWidget* parent) : TDeferredDock(QStringLiteral("Map Check"), parent)
{
    setObjectName("CheckPanel");
}

void TCheckPanel::BuildContents()
{
    auto* content = new QWidget(this);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(4, 4, 4, 4);

    FSummary = new QLabel(content);
    FSummary->setTextFormat(Qt::PlainText);
    FSummary->setWordWrap(true);
    layout->addWidget(FSummary);

    FList = new QTreeWidget(content);
    FList->setObjectName("lvFindings");
    FList->setColumnCount(2);
    FList->setHeaderLabels({QStringLiteral("Cell"), QStringLiteral("Finding")});
    FList->setRootIsDecorated(false);
    FList->setSelectionMode(QAbstractItemView::SingleSelection);
    // A sentence wraps within the panel's width rather than widening it or losing its end;
    // rows then differ in height, and are laid out again when the sentences' column changes.
    FList->setWordWrap(true);
    // The delegate reads the column's width from the list, which is also its parent and so
    // outlives its use.
    FList->setItemDelegate(new TWrappingDelegate(FList));
    FList->setTextElideMode(Qt::ElideNone);
    FList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FList->header()->setSectionResizeMode(CellColumn, QHeaderView::ResizeToContents);
    FList->header()->setSectionResizeMode(TextColumn, QHeaderView::Stretch);
    FList->header()->setStretchLastSection(true);
    // The list, not the panel: the header may still resize while the panel is being destroyed.
    connect(FList->header(), &QHeaderView::sectionResized, FList, [list = FList](int column) {
        if (column == TextColumn)
            list->doItemsLayout();
    });
    layout->addWidget(FList);
    setWidget(content);

    connect(FList, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        const QVariant cell = item->data(CellColumn, CellRole);
        if (cell.isValid())
            emit CellChosen(cell.toPoint().x(), cell.toPoint().y());
    });
    // Gives the summary its text for an empty list. Both FSummary and FList must be set before
    // this, since ShowFindings writes to them.
    ShowFindings({});
}

void TCheckPanel::ShowFindings(const std::vector<TFinding>& findings)
{
    Build();
    const int scroll = FList->verticalScrollBar()->value();
    // Clearing the list deletes its items, so a copy of the current one is kept for the
    // comparison. The copy belongs to no tree and is freed by the pointer.
    std::unique_ptr<QTreeWidgetItem> current(FList->currentItem() ? FList->currentItem()->clone() : nullptr);

    FList->clear();
    QList<QTreeWidgetItem*> items;
    items.reserve(static_cast<int>(findings.size()));
    for (const TFinding& finding : findings)
        items << FindingItem(finding);
    FList->addTopLevelItems(items);
    FSummary->setText(SummaryText(findings));

    // The first match wins when several findings share a code and cell. If none matches, no former
    // row is made current.
    if (current)
        for (QTreeWidgetItem* item : items)
            if (SameFinding(item, current.get())) {
                FList->setCurrentItem(item);
                break;
            }
    // Comes last, because both clearing the list and making a row current can move the scroll bar.
    FList->verticalScrollBar()->setValue(scroll);
}

QTreeWidget* TCheckPanel::FindingList() const
{
    Build();
    return FList;
}

QString TCheckPanel::Summary() const
{
    Build();
    return FSummary->text();
}
