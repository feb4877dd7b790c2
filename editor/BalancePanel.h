#pragma once

#include <optional>

#include "Balance.h"
#include "DeferredDock.h"

class QCheckBox;
class QLabel;
class QStandardItemModel;
class QTableView;
class TBalanceSort;

// "Balance": how fair each start is, one row a start and a column a figure, sortable by
// any column, with the lowest, median and highest of each figure as the last rows however
// the table is sorted. Under it the legend of the travel-time colours, the "Pill ranges"
// box and a word on what the figures are.
class TBalancePanel : public TDeferredDock {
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

    QTableView* Table() const;
    QCheckBox* PillRangesBox() const;
    QString FarLabel() const;

signals:
    void StartChosen(int start);
    void PillRangesToggled(bool on);

protected:
    void BuildContents() override;

private:
    // Selects the start's row without a word to listeners, or none for -1.
    void RestoreChoice(int start);

    QStandardItemModel* FModel = nullptr;
    TBalanceSort* FSort = nullptr;
    QTableView* FTable = nullptr;
    QLabel* FFar = nullptr;
    QCheckBox* FPillRanges = nullptr;
    int FChosen = -1;
};
