/*
 * Turns a balance report into a sortable table and tells listeners which start is chosen.
 * ShowReport fills a source model, and TBalanceSort sits between it and the table, so a row on
 * screen need not be the row in the model; the start's index, stored on each row's first item,
 * links the two. FChosen holds the last choice made known, which lets a refresh swap the rows
 * silently and signal only a real change. The methods that touch widgets call Build first, because
 * the contents are made on demand.
 */
#include "BalancePanel.h"

#include <limits>

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPixmap>
#include <QSignalBlocker>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include "TravelRamp.h"

namespace {

// On every row's first item: the start's index in the map's list, or -1 on a spread row.
constexpr int StartRole = Qt::UserRole + 1;
// On every item: what the column sorts by; no value sorts after every value.
constexpr int SortRole = Qt::UserRole + 2;
constexpr double NoValue = std::numeric_limits<double>::infinity();

// The columns before this one hold the start and its nearest base; figure n stands in column
// FiguresColumn + n, in the headings and in both kinds of row.
constexpr int FiguresColumn = 2;

// The sort key is kept apart from the text, so that numbers sort by value and not as strings.
QStandardItem* TextItem(const QString& text, double sortKey)
{
    auto* item = new QStandardItem(text);
    item->setData(sortKey, SortRole);
    item->setEditable(false);
    return item;
}

QString CellText(const TFindingCell& cell)
{
    return QStringLiteral("(%1, %2)").arg(cell.X).arg(cell.Y);
}

// The index doubles as the first column's sort key, so sorting by that column gives the map's own
// order.
QList<QStandardItem*> StartRow(const TStartBalance& start, int index)
{
    QList<QStandardItem*> row{TextItem(CellText({start.X, start.Y}), index)};
    row[0]->setData(index, StartRole);
    // The key orders bases by row, then by column: (10, 3) gives 3 * 256 + 10 = 778 and comes
    // before (0, 4) with 1024.
    row << (start.NearestBase ? TextItem(CellText(*start.NearestBase), start.NearestBase->Y * 256 + start.NearestBase->X)
                              : TextItem(QStringLiteral("none"), NoValue));
    for (int figure = 0; figure < BalanceFigureCount; ++figure) {
        const std::optional<double>& value = start.Figures[figure];
        row << TextItem(QString::fromStdString(BalanceFigureText(TBalanceFigure(figure), value)),
                        value ? *value : NoValue);
    }
    for (int column = FiguresColumn; column < row.size(); ++column)
        row[column]->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return row;
}

// The member pointer picks which number of each figure's spread the row shows, so one function
// serves the lowest, the median and the highest. A figure without a spread is passed on as no
// value.
QList<QStandardItem*> SpreadRow(const TBalanceReport& report, const QString& name, double TBalanceSpread::*value,
                                int order)
{
    // The sort keys in these rows have no effect: TBalanceSort places spread rows by StartRole and
    // their order in the model.
    QList<QStandardItem*> row{TextItem(name, order), TextItem(QString(), 0)};
    row[0]->setData(-1, StartRole);
    for (int figure = 0; figure < BalanceFigureCount; ++figure) {
        const std::optional<TBalanceSpread>& spread = report.Spread[figure];
        const std::optional<double> shown = spread ? std::optional<double>((*spread).*value) : std::nullopt;
        row << TextItem(QString::fromStdString(BalanceFigureText(TBalanceFigure(figure), shown)), order);
    }
    for (QStandardItem* item : row) {
        QFont font = item->font();
        font.setItalic(true);
        item->setFont(font);
    }
    for (int column = FiguresColumn; column < row.size(); ++column)
        row[column]->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return row;
}

} // namespace

// Sorts the starts by the column's values and keeps the spread rows last, in their order.
class TBalanceSort : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    // The proxy gets a descending order by swapping the operands, so a rule that must hold in both
    // directions has to be turned round here for the descending case.
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override
    {
        const bool leftSpread = IsSpread(left), rightSpread = IsSpread(right);
        const bool ascending = sortOrder() == Qt::AscendingOrder;
        // A descending sort takes the greater first, so there the spread rows are the lesser.
        if (leftSpread != rightSpread)
            return ascending ? rightSpread : leftSpread;
        // Between two spread rows the one added first is shown first, whichever way the table is
        // sorted.
        if (leftSpread)
            return ascending == (left.row() < right.row());
        const double a = left.data(SortRole).toDouble(), b = right.data(SortRole).toDouble();
        // Two starts without a value both hold infinity, compare equal and go on to the tie rule.
        if (a != b)
            return a < b;
        // Starts that tie keep the map's order in both directions.
        return ascending == (left.row() < right.row());
    }

private:
    // The index belongs to the source model, and only the item in column 0 carries StartRole, so
    // the row is looked up there whatever column is being sorted.
    bool IsSpread(const QModelIndex& index) const
    {
        return sourceModel()->index(index.row(), 0).data(StartRole).toInt() < 0;
    }
};

TBalancePanel::TBalancePanel(QWidget* parent) : TDeferredDock(QStringLiteral("Balance"), parent)
{
    setObjectName("BalancePanel");
}

void TBalancePanel::BuildContents()
{
    auto* content = new QWidget(this);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(4, 4, 4, 4);

    FModel = new QStandardItemModel(this);
    QStringList headings{QStringLiteral("Start"), QStringLiteral("Nearest base")};
    for (int figure = 0; figure < BalanceFigureCount; ++figure)
        headings << BalanceFigureName(TBalanceFigure(figure)).Heading;
    FModel->setHorizontalHeaderLabels(headings);
    FSort = new TBalanceSort(this);
    FSort->setSourceModel(FModel);

    FTable = new QTableView(content);
    FTable->setObjectName("tvBalance");
    FTable->setModel(FSort);
    FTable->setSortingEnabled(true);
    // Starts off in the map's order, as the first column's key is the start's index.
    FTable->sortByColumn(0, Qt::AscendingOrder);
    FTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    FTable->setSelectionMode(QAbstractItemView::SingleSelection);
    FTable->verticalHeader()->hide();
    FTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    layout->addWidget(FTable);

    auto* legend = new QHBoxLayout;
    legend->addWidget(new QLabel(QStringLiteral("Near"), content));
    auto* ramp = new QLabel(content);
    ramp->setPixmap(QPixmap::fromImage(TravelRampLegend(120, 12)));
    legend->addWidget(ramp);
    FFar = new QLabel(content);
    legend->addWidget(FFar);
    legend->addStretch();
    layout->addLayout(legend);
    // FFar has to exist by now. ShowFarthest calls Build itself, so Build is entered again while
    // the contents are being made.
    ShowFarthest(std::nullopt);

    FPillRanges = new QCheckBox(QStringLiteral("Pill ranges"), content);
    FPillRanges->setObjectName("cbPillRanges");
    layout->addWidget(FPillRanges);

    auto* help = new QLabel(
        QStringLiteral("Times in road cells at the game's speed on each terrain, a grid approximation of the "
                       "game's free movement. Choose a start to see its travel times and its route to its nearest "
                       "base."),
        content);
    help->setWordWrap(true);
    layout->addWidget(help);
    setWidget(content);

    // Connected after setModel, which gives the table a new selection model. A spread row yields
    // -1, the same as no row, so moving from one spread row to another emits nothing.
    connect(FTable->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& row) {
        const int start = row.isValid() ? FSort->index(row.row(), 0).data(StartRole).toInt() : -1;
        if (start != FChosen) {
            FChosen = start;
            emit StartChosen(start);
        }
    });
    connect(FPillRanges, &QCheckBox::toggled, this, &TBalancePanel::PillRangesToggled);
}

// The choice is carried over by index alone: with start 5 chosen, a report of four starts drops
// the choice and emits StartChosen(-1), while one of eight keeps it without a signal.
void TBalancePanel::ShowReport(const TBalanceReport& report)
{
    Build();
    const int chosen = FChosen;
    {
        // Removing rows moves the current row; unblocked, that would overwrite FChosen and
        // announce starts nobody chose.
        const QSignalBlocker quiet(FTable->selectionModel());
        FModel->removeRows(0, FModel->rowCount());
        for (size_t i = 0; i < report.Starts.size(); ++i)
            FModel->appendRow(StartRow(report.Starts[i], static_cast<int>(i)));
        // Appended in the order they are to be shown, which TBalanceSort keeps. A map without
        // starts gets an empty table.
        if (!report.Starts.empty()) {
            FModel->appendRow(SpreadRow(report, QStringLiteral("Lowest"), &TBalanceSpread::Lowest, 0));
            FModel->appendRow(SpreadRow(report, QStringLiteral("Median"), &TBalanceSpread::Median, 1));
            FModel->appendRow(SpreadRow(report, QStringLiteral("Highest"), &TBalanceSpread::Highest, 2));
        }
    }
    FChosen = -1;
    RestoreChoice(chosen < static_cast<int>(report.Starts.size()) ? chosen : -1);
    // RestoreChoice works silently, so a lost choice is announced here, after the new rows are in
    // place.
    if (FChosen != chosen)
        emit StartChosen(FChosen);
}

// Needs no Build: FChosen is -1 until the contents exist and a row is chosen.
int TBalancePanel::ChosenStart() const
{
    return FChosen;
}

void TBalancePanel::RestoreChoice(int start)
{
    // Searches the sorted rows, as the start may stand anywhere in them. The test for start >= 0
    // matters because spread rows carry -1 and would otherwise match a request for no start.
    for (int row = 0; row < FSort->rowCount(); ++row)
        if (start >= 0 && FSort->index(row, 0).data(StartRole).toInt() == start) {
            const QSignalBlocker quiet(FTable->selectionModel());
            FTable->selectRow(row);
            FChosen = start;
            return;
        }
    // Selection and current row are separate in Qt, and the choice follows the current row, so
    // both are cleared.
    const QSignalBlocker quiet(FTable->selectionModel());
    FTable->clearSelection();
    FTable->selectionModel()->clearCurrentIndex();
    FChosen = -1;
}

void TBalancePanel::ShowFarthest(std::optional<double> roadCells)
{
    Build();
    FFar->setText(roadCells ? QStringLiteral("Far: %1 road cells").arg(*roadCells, 0, 'f', 1) : QStringLiteral("Far"));
}

QTableView* TBalancePanel::Table() const
{
    Build();
    return FTable;
}

QCheckBox* TBalancePanel::PillRangesBox() const
{
    Build();
    return FPillRanges;
}

QString TBalancePanel::FarLabel() const
{
    Build();
    return FFar->text();
}

bool TBalancePanel::PillRanges() const
{
    Build();
    return FPillRanges->isChecked();
}
