#pragma once

#include <vector>

#include "DeferredDock.h"
#include "MapCheck.h"

class QLabel;
class QTreeWidget;

// "Map Check": the findings of the map check, one row each with its severity mark, its
// cell "(X, Y)" and its sentence, under a line that counts them. Activating a row
// (double-click or Enter) that concerns a cell asks for that cell.
class TCheckPanel : public TDeferredDock {
    Q_OBJECT

public:
    explicit TCheckPanel(QWidget* parent = nullptr);

    // Replaces the list; the row that was current stays current while its finding remains,
    // and the list keeps its scroll position, so a list refreshed after every edit stays put.
    void ShowFindings(const std::vector<TFinding>& findings);

    QTreeWidget* FindingList() const;
    QString Summary() const;

signals:
    void CellChosen(int x, int y);

protected:
    void BuildContents() override;

private:
    QLabel* FSummary = nullptr;
    QTreeWidget* FList = nullptr;
};
