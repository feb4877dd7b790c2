#pragma once

#include <array>
#include <optional>

#include <QPoint>
#include <QStatusBar>

#include "GridRect.h"

class QFrame;
class QLabel;
class QTimer;
class TMap;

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
    // A sentence over the first three panels for milliseconds, then the panels again.
    void ShowMessage(const QString& message, int milliseconds);
    void ClearMessage();
    // The sentence shown over the first three panels; empty when none is.
    QString Message() const;
    const QLabel& Panel(int panel) const { return *FPanels.at(panel); }

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void FitToFont();
    void PlaceMessage();

    std::array<QLabel*, 5> FPanels;
    // The Modified panel stretches; its mark sits inside at a fixed size, so that switching
    // it on or off lays nothing out.
    QFrame* FModifiedFrame;
    // Lies over the panels rather than hiding them, as QStatusBar's own message does:
    // hiding a panel lays out the bar and the window again and flushes the screen twice.
    QLabel* FMessage;
    QTimer* FMessageTimer;
    QString FNote;
    // What the selection and counts panels show: an edit that changes neither, as each move
    // of a brush stroke, builds no text for them.
    std::optional<TGridRect> FShownSelection;
    std::optional<std::array<int, 3>> FShownCounts;
};
