#pragma once

#include <array>

#include <QStatusBar>

class QLabel;
class TMap;
struct TGridRect;

// The three panels: the selection, the object counts and the Modified mark.
class TStatusPanels : public QStatusBar {
    Q_OBJECT

public:
    explicit TStatusPanels(QWidget* parent = nullptr);

    void Show(const TGridRect& selection, const TMap& map, bool modified);
    QString PanelText(int panel) const;

private:
    std::array<QLabel*, 3> FPanels;
};
