#pragma once

#include <array>
#include <optional>

#include <QPoint>
#include <QStatusBar>

class QLabel;
class TMap;
struct TGridRect;

// The panels: the selection, the object counts, the Modified mark, the cell
// under the pointer and the zoom level. Each is as wide as the widest text it
// can show in the font in use, and follows that font when it changes.
class TStatusPanels : public QStatusBar {
    Q_OBJECT

public:
    enum TPanel { SelectionPanel, CountsPanel, ModifiedPanel, PointerPanel, ZoomPanel };

    explicit TStatusPanels(QWidget* parent = nullptr);

    // note tells what the last edit did beyond what it was asked; a new one stands over the
    // first three panels for a few seconds, and an empty one takes the last one away.
    void Show(const TGridRect& selection, const TMap& map, bool modified, const QString& note = {});
    // "(131, 128) Grass"; empty while the pointer is off the map.
    void ShowPointer(const std::optional<QPoint>& cell, const TMap& map);
    void ShowZoom(double zoomPercent);
    // Why an edit was refused, for a few seconds over the selection, counts and Modified panels.
    void ShowRefusal(const QString& reason);
    QString PanelText(int panel) const;
    const QLabel& Panel(int panel) const { return *FPanels.at(panel); }

protected:
    void changeEvent(QEvent* event) override;

private:
    void FitToFont();

    std::array<QLabel*, 5> FPanels;
    QString FNote;
};
