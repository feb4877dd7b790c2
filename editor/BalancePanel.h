#pragma once

#include <optional>

#include <QDockWidget>

#include "Balance.h"

class QCheckBox;
class QLabel;
class QStandardItemModel;
class QTableView;
class TBalanceSort;

// "Balance": how fair each start is, one row a start and a column a figure, sortable by
// any column, with the lowest, median and highest of each figure as the last rows however
// the table is sorted. Under it the legend of the travel-time colours, the "Pill ranges"
// box and a word on what the figures are.
class TBalancePanel : public QDockWidget {
    Q_OBJECT

public:
    explicit TBalancePanel(QWidget* parent = nullptr);

    // Replaces the rows; the chosen start stays chosen while the report still has it.
    void ShowReport(const TBalanceReport& report);
    // The chosen row's start, as its index in the map's list; -1 when none is chosen.
    int ChosenStart() const;
    // The legend's far end: the latest time of a cell the chosen start reaches.
    void ShowFarthest(std::optional<double> roadCells);
    bool PillRanges() const;

    QTableView* Table() const { return FTable; }
    QCheckBox* PillRangesBox() const { return FPillRanges; }
    QString FarLabel() const;

signals:
    void StartChosen(int start);
    void PillRangesToggled(bool on);

private:
    // Selects the start's row without a word to listeners, or none for -1.
    void RestoreChoice(int start);

    QStandardItemModel* FModel;
    TBalanceSort* FSort;
    QTableView* FTable;
    QLabel* FFar;
    QCheckBox* FPillRanges;
    int FChosen = -1;
};
