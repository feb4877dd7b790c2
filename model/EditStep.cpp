/*
 * Hands the recorded change to the replay callback, which runs the restore and shows its result;
 * the step itself never signals anyone.
 */
#include "EditStep.h"

#include <utility>

TEditStep::TEditStep(const QString& name, TMapChange change, TMap& map, TReplay replay)
    : QUndoCommand(name), FChange(std::move(change)), FMap(map), FReplay(std::move(replay))
{
}

void TEditStep::undo()
{
    FReplay([this] { return FChange.Undo(FMap); });
}

void TEditStep::redo()
{
    if (FAlreadyDone) {
        FAlreadyDone = false;
        return;
    }
    FReplay([this] { return FChange.Redo(FMap); });
}
