/*
 * Keeps the map, the selection, the modified flag and the undo history in step, and tells
 * listeners what changed. A command runs inside an edit session: Run applies and shows it, and the
 * session's Commit pushes one step for the whole session. Undo and redo come back through Replay,
 * after which the history's index change settles the modified flag. Replacing, saving and applying
 * a selection throw std::logic_error while a session is open.
 */
#include "MapDocument.h"

#include <stdexcept>
#include <string>
#include <utility>

#include <QFile>
#include <QScopedValueRollback>

#include "EditSession.h"
#include "EditStep.h"
#include "MapChange.h"
#include "ObjectRule.h"

namespace {

std::string NativePath(const QString& name)
{
    return QFile::encodeName(name).toStdString();
}

} // namespace

TMapDocument::TMapDocument(QObject* parent) : QObject(parent), FFileName(UntitledName)
{
    // Each step holds at most two copies of the grid, so the history stays within tens of megabytes.
    FHistory.setUndoLimit(HistorySteps);
    // Pushing and clearing move the index too, but there the modified flag is set by Show or
    // Replace, so only undo and redo get through to FollowCleanState.
    connect(&FHistory, &QUndoStack::indexChanged, this, [this] {
        if (!FChangingHistory)
            FollowCleanState();
    });
}

TMapDocument::~TMapDocument()
{
    // The stack clears itself as it goes, and that is no undo for anyone to hear of.
    disconnect(&FHistory, nullptr, this, nullptr);
}

void TMapDocument::Select(const QPoint& anchor, const QPoint& current)
{
    const TSelection before = FSelection;
    // Clamped before the comparison, so dragging further past the edge emits nothing new.
    FSelection = {ClampedToGrid(anchor), ClampedToGrid(current)};
    if (FSelection != before)
        emit SelectionChanged(before, FSelection);
}

void TMapDocument::MoveCurrent(const QPoint& cell, bool extend)
{
    // With anchor (3,4) and cell (6,4), extending in range mode selects columns 3 to 6; otherwise
    // the anchor moves along and only (6,4) is selected.
    Select(extend && FRangeSelect ? FSelection.Anchor : cell, cell);
}

bool TMapDocument::Apply(const QString& stepName, const TCommand& command)
{
    TEditSession session(*this);
    const bool applied = session.Apply(command);
    // Runs after a refusal as well, and pushes a step only if the document changed. Should the
    // command throw, the session's destructor restores the document instead.
    session.Commit(stepName);
    return applied;
}

void TMapDocument::ApplySelection(const TGridRect& selection)
{
    // Goes straight to Show without a session, so it leaves no step in the history.
    RequireNoSession("apply a selection");
    FRemovedObjects = {};
    TEditResult result;
    result.Selection = selection;
    result.RefreshStatus = true;
    Show(std::move(result), TModifiedRule::FromResult);
}

bool TMapDocument::Run(const TCommand& command)
{
    TRemovedObjects removed;
    TEditResult result = RunWithObjectRule(FMap, command, removed);
    if (result.Refused) {
        emit Refused(QString::fromStdString(result.Reason));
        return false;
    }
    // Adds up over the commands of one session, so a stroke reports its total; opening the next
    // session clears it.
    FRemovedObjects += removed;
    Show(std::move(result), TModifiedRule::FromResult);
    return true;
}

void TMapDocument::Show(TEditResult result, TModifiedRule rule)
{
    const TCellChanges cells{std::move(result.TerrainCells), result.TerrainBounds, std::move(result.ObjectCells),
                             result.WholeView};
    const bool modifiedBefore = FModified;
    // For a replay the flag is left alone here, because FollowCleanState sets it once the stack
    // has moved its index.
    if (rule == TModifiedRule::FromResult && result.Modified)
        FModified = true;
    const TSelection selectionBefore = FSelection;
    if (result.Selection)
        FSelection = TSelection::Of(*result.Selection);
    Announce(cells, selectionBefore, modifiedBefore, result.RefreshStatus);
}

void TMapDocument::Restore(const TMapSnapshot& before, const TSelection& selection, bool modified)
{
    // The difference from the snapshot is built as a change and undone at once, which also yields
    // the cells to redraw.
    const TMapChange change(before, FMap, Selection());
    TCellChanges cells;
    if (change.ChangesDocument()) {
        TEditResult restored = change.Undo(FMap);
        cells = {std::move(restored.TerrainCells), restored.TerrainBounds, std::move(restored.ObjectCells), false};
    }
    const bool modifiedBefore = FModified;
    const TSelection selectionBefore = FSelection;
    FRemovedObjects = {};
    FModified = modified;
    FSelection = selection;
    Announce(cells, selectionBefore, modifiedBefore, true);
}

void TMapDocument::PushStep(const QString& name, TMapChange change)
{
    const QScopedValueRollback<bool> pushing(FChangingHistory, true);
    // The stack takes ownership of the step and calls its redo at once, which does nothing that
    // first time.
    FHistory.push(new TEditStep(name, std::move(change), FMap,
                                [this](const std::function<TEditResult()>& restore) { Replay(restore); }));
}

void TMapDocument::Replay(const std::function<TEditResult()>& restore)
{
    const auto replay = [&] {
        // The open session's edits lie on top of the step the stack is at; they go first.
        if (FSession)
            FSession->Cancel();
        // Cancel closed the session before restoring, so a later Apply or Commit on it does
        // nothing.
        FRemovedObjects = {};
        Show(restore(), TModifiedRule::FromHistory);
    };
    if (FReplayGuard)
        FReplayGuard(replay);
    else
        replay();
}

void TMapDocument::FollowCleanState()
{
    // The stack moves its index after the step's restore has run: from there, back at the
    // state last saved or loaded the document is unmodified, anywhere else it is modified.
    const bool modifiedBefore = FModified;
    FModified = !FHistory.isClean();
    // Passing the current selection as the earlier one keeps SelectionChanged silent.
    Announce({}, FSelection, modifiedBefore, false);
}

// Callers change the fields first and pass the old values, so listeners read the new state.
// StatusChanged comes last, and once even when both conditions hold.
void TMapDocument::Announce(const TCellChanges& cells, const TSelection& selectionBefore, bool modifiedBefore,
                            bool refreshStatus)
{
    if (!cells.IsEmpty())
        emit CellsChanged(cells);
    if (FModified != modifiedBefore)
        emit ModifiedChanged(FModified);
    if (FSelection != selectionBefore)
        emit SelectionChanged(selectionBefore, FSelection);
    if (refreshStatus || FModified != modifiedBefore)
        emit StatusChanged();
}

TMap TMapDocument::Read(const QString& fileName)
{
    // Loads into a map of its own, so a failed load leaves the open document untouched.
    TMap map;
    map.LoadFromFile(NativePath(fileName));
    return map;
}

void TMapDocument::New()
{
    Replace(TMap(), UntitledName);
}

void TMapDocument::Replace(TMap map, const QString& fileName)
{
    RequireNoSession("replace the document");
    FMap = std::move(map);
    FRemovedObjects = {};
    {
        const QScopedValueRollback<bool> clearing(FChangingHistory, true);
        // The recorded steps fit only the old map, so they go with it.
        FHistory.clear();
    }
    const bool modifiedBefore = FModified;
    FModified = false;
    FFileName = fileName;
    FSymmetry = {};
    emit DocumentReplaced();
    emit SymmetryChanged(FSymmetry);
    emit FileNameChanged(FFileName);
    Announce({}, FSelection, modifiedBefore, true);
}

void TMapDocument::SetSymmetry(const TSymmetry& symmetry)
{
    if (symmetry == FSymmetry)
        return;
    FSymmetry = symmetry;
    emit SymmetryChanged(FSymmetry);
}

void TMapDocument::SetFileName(const QString& name)
{
    FFileName = name;
    emit FileNameChanged(FFileName);
}

void TMapDocument::Save()
{
    RequireNoSession("save");
    FMap.SaveToFile(NativePath(FFileName));
    // Reached only when the write did not throw, so a failed save keeps Modified as it was. If
    // step 3 is the saved one, undoing to 2 sets Modified and redoing to 3 clears it.
    FHistory.setClean();
    const bool modifiedBefore = FModified;
    FModified = false;
    Announce({}, FSelection, modifiedBefore, true);
}

void TMapDocument::RequireNoSession(const char* action) const
{
    // An open session holds a snapshot of the map it began on, and cancelling it after a
    // replacement would bring that map back.
    if (FSession)
        throw std::logic_error(std::string("Cannot ") + action + " while an edit is in progress");
}
