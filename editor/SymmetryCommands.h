#pragma once

#include <functional>
#include <map>
#include <optional>

#include <QObject>

#include "AsymmetryMarksOverlay.h"
#include "AxesOverlay.h"
#include "GridRect.h"
#include "Map.h"
#include "PartnerOutlineOverlay.h"
#include "Symmetry.h"

class QAction;
class QMenu;
class TMainForm;
class TPrompts;

// The Symmetry menu: the mode and centre of
// the open document, the commands that make a map symmetric or show what
// breaks it, and the overlays that show the axes, the partners of a drag and
// the marks. The edits themselves mirror through the document's symmetry.
class TSymmetryCommands : public QObject {
    Q_OBJECT

public:
    // endDrag cancels the gesture under way, as every command does before it runs.
    TSymmetryCommands(TMainForm& form, TPrompts& prompts, std::function<void()> endDrag);

    // The outline of a block being dragged; none when the drag ends.
    void ShowDragOutline(const std::optional<TGridRect>& outline);

    QMenu* Menu = nullptr;
    std::map<TSymmetryMode, QAction*> ModeItems;
    QAction* miSymmetrySetCentre = nullptr;
    QAction* miSymmetryCopyToPartners = nullptr;
    QAction* miSymmetryFindAsymmetric = nullptr;
    // "Detected: Half Turn about (127.5, 128), 99.6 %"; hidden while the map has no land.
    // Measured when the menu opens, once for each map opened, as it was opened.
    QAction* miSymmetryDetected = nullptr;
    const TAsymmetryMarksOverlay& Marks() const { return FMarks; }
    const TPartnerOutlineOverlay& PartnerOutlines() const { return FPartnerOutlines; }

private:
    void BuildMenu();
    void Connect();
    void ChooseMode(TSymmetryMode mode);
    void SetCentreToSelection();
    void CopySelectionToPartners();
    void FindAsymmetricCells();
    void ChooseDetected();
    void ShowSymmetry(const TSymmetry& symmetry);
    // The map as opened is kept until its best mode is first asked for.
    void ForgetDetected();
    void DetectSymmetry();
    // Beeps and says why.
    void Refuse(const QString& why);
    // In the status bar for a while.
    void Say(const QString& text);
    // Runs a command of the menu: the drag ends first, and a failure is reported.
    void Run(const std::function<void()>& command);

    TMainForm& FForm;
    TPrompts& FPrompts;
    std::function<void()> FEndDrag;
    TAxesOverlay FAxes;
    TPartnerOutlineOverlay FPartnerOutlines;
    TAsymmetryMarksOverlay FMarks;
    std::optional<TSymmetryScore> FDetected;
    std::optional<TMap> FUnmeasured;
};
