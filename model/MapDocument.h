#pragma once

#include <functional>
#include <utility>

#include <QObject>
#include <QString>
#include <QUndoStack>

#include "CellChanges.h"
#include "EditResult.h"
#include "Map.h"
#include "ObjectRule.h"
#include "Selection.h"
#include "Symmetry.h"

class TEditSession;
class TMapChange;
struct TMapSnapshot;

// The open map with all that belongs to it: its file name, the edit history, Modified and
// the selection. It is the only writer of the map: every edit runs through Apply or an edit
// session, and the signals tell what changed, so the view, the status bar and the window
// only listen. The map stays at one address for the document's whole life.
class TMapDocument : public QObject {
    Q_OBJECT

public:
    static constexpr const char* UntitledName = "Untitled";
    static constexpr int HistorySteps = 200;

    // An editing command: changes the map it is given and reports what it did.
    using TCommand = std::function<TEditResult(TMap& map)>;
    // Runs an undo or a redo; the window's guard reports a failure like any handler's.
    using TGuard = std::function<void(const std::function<void()>& run)>;

    explicit TMapDocument(QObject* parent = nullptr);
    ~TMapDocument() override;

    const TMap& Map() const { return FMap; }
    const QString& FileName() const { return FFileName; }
    bool IsUntitled() const { return FFileName == QLatin1String(UntitledName); }
    bool Modified() const { return FModified; }
    // For the Undo and Redo actions (createUndoAction); only the document adds steps.
    const QUndoStack& History() const { return FHistory; }
    // True while an edit session is open; the document may then be neither replaced nor saved,
    // and edits go through the session.
    bool Editing() const { return FSession != nullptr; }
    void SetReplayGuard(TGuard guard) { FReplayGuard = std::move(guard); }

    TGridRect Selection() const { return FSelection.Rect(); }
    QPoint AnchorCell() const { return FSelection.Anchor; }
    QPoint CurrentCell() const { return FSelection.Current; }
    // Cells beyond the grid are taken as the nearest grid cell.
    void Select(const QPoint& anchor, const QPoint& current);
    void SetSelection(const TGridRect& selection)
    {
        Select({selection.Left, selection.Top}, {selection.Right, selection.Bottom});
    }
    // On: dragging and Shift extend a rectangle. Off: the selection is one cell.
    bool RangeSelect() const { return FRangeSelect; }
    void SetRangeSelect(bool on) { FRangeSelect = on; }
    // Moves the current cell; with extend and range selection on the anchor stays, otherwise it follows.
    void MoveCurrent(const QPoint& cell, bool extend);

    // Runs command on the map, outside any session: a refusal changes nothing and is
    // reported by Refused; otherwise the result is shown (Modified, the object check, the
    // selection, the signals) and, when the map changed, becomes a step named stepName.
    // A command that throws leaves the document as it was. False when refused.
    bool Apply(const QString& stepName, const TCommand& command);
    // Selects as a command that only selects would through Apply, without reading the map:
    // the last edit's note ends and the status bar shows the selection; no step.
    void ApplySelection(const TGridRect& selection);
    // The mode and centre that edits are mirrored by. They belong to the open document,
    // not to the file: a new or replaced document starts with symmetry off.
    const TSymmetry& Symmetry() const { return FSymmetry; }
    void SetSymmetry(const TSymmetry& symmetry);
    // The objects the edit under way, or the last one, removed because their terrain cannot
    // carry them; none after an undo, a redo or a load.
    const TRemovedObjects& RemovedObjects() const { return FRemovedObjects; }
    // Asks the status bar to show the document as it is now.
    void RefreshStatus() { emit StatusChanged(); }

    // The map in the file, read whole into a map of its own; a failed read throws EMapError
    // (or the file layer's failure) and touches no document.
    static TMap Read(const QString& fileName);
    // A new empty map named "Untitled", or map read from fileName: no history, not modified.
    void New();
    void Replace(TMap map, const QString& fileName);
    void SetFileName(const QString& name);
    // Writes the map to FileName; the state written is the history's clean state. A failed
    // write throws EMapError and leaves Modified as it was.
    void Save();

signals:
    void CellsChanged(const TCellChanges& cells);
    void SelectionChanged(const TSelection& before, const TSelection& after);
    void ModifiedChanged(bool modified);
    void FileNameChanged(const QString& name);
    // The whole document is another: every cell, the history and the file name.
    void DocumentReplaced();
    // The selection, the object counts or Modified are worth showing again.
    void StatusChanged();
    // A command was refused and changed nothing; reason says why, in one sentence.
    void Refused(const QString& reason);
    void SymmetryChanged(const TSymmetry& symmetry);

private:
    friend class TEditSession;

    // How an edit's result sets Modified: by its own flag, or, for undo and redo, by
    // the history's clean state once the stack has moved.
    enum class TModifiedRule { FromResult, FromHistory };

    // Runs a command inside the open session; false when refused.
    bool Run(const TCommand& command);
    void Show(TEditResult result, TModifiedRule rule);
    // Puts the map, the selection and Modified back as a session found them.
    void Restore(const TMapSnapshot& before, const TSelection& selection, bool modified);
    void PushStep(const QString& name, TMapChange change);
    void Replay(const std::function<TEditResult()>& restore);
    void FollowCleanState();
    // Emits what differs from the state before a change, in the order listeners rely on.
    void Announce(const TCellChanges& cells, const TSelection& selectionBefore, bool modifiedBefore,
                  bool refreshStatus);
    void RequireNoSession(const char* action) const;

    TMap FMap;
    QString FFileName;
    bool FModified = false;
    TSelection FSelection;
    TSymmetry FSymmetry;
    TRemovedObjects FRemovedObjects;
    bool FRangeSelect = true;
    TEditSession* FSession = nullptr;
    TGuard FReplayGuard;
    // True while the document itself pushes or clears, so the index move is no undo or redo.
    bool FChangingHistory = false;
    QUndoStack FHistory;
};
