#pragma once

#include <functional>

#include <QUndoCommand>

#include "EditResult.h"
#include "MapChange.h"

class TMap;

// One step of the edit history: what a command changed in the map, to be put
// back and made again. The command has already run when its step is pushed,
// so the stack's first call of redo() has nothing to do.
class TEditStep : public QUndoCommand {
public:
    // Runs a restore of the map and shows its result.
    using TReplay = std::function<void(const std::function<TEditResult()>& restore)>;

    TEditStep(const QString& name, TMapChange change, TMap& map, TReplay replay);

    void undo() override;
    void redo() override;

    // The memory the recorded change holds.
    size_t MemoryBytes() const { return FChange.MemoryBytes(); }

private:
    TMapChange FChange;
    TMap& FMap;
    TReplay FReplay;
    bool FAlreadyDone = true;
};
