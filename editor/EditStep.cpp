/*
 * An undo step that hands its map change to Replay as a callable, in either direction.
 */
#include "EditStep.h"

#include <utility>

TEditStep::TEditStep(const QString& name, TMapChange change, TMap& map, TReplay replay)
    : QUndoCommand(name), Change(std::move(change)), Map(map), Replay(std::move(replay))
{
}

void TEditStep::undo()
{
    Replay([this] { return Change.Undo(Map); });
}

void TEditStep::redo()
{
    // QUndoStack::push() calls redo() at once. For an edit already made on the map that one call
    // is swallowed, and later ones replay.
    if (AlreadyDone) {
        AlreadyDone = false;
        return;
    }
    Replay([this] { return Change.Redo(Map); });
}
