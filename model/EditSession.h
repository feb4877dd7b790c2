#pragma once

#include <QString>

#include "MapChange.h"
#include "MapDocument.h"

// One stroke or drag as one step of the history. It begins with the document as it is;
// each command applied through it shows its changes at once; Commit makes one step of
// them all (none when nothing changed), Cancel puts the map, its objects, the selection
// and Modified back as they were. A session that ends still open cancels itself, so a
// failure that unwinds past it leaves the document as it was. One session at a time.
class TEditSession {
public:
    // Throws std::logic_error while another session is open.
    explicit TEditSession(TMapDocument& document);
    ~TEditSession();
    TEditSession(const TEditSession&) = delete;
    TEditSession& operator=(const TEditSession&) = delete;

    // Open until Commit or Cancel, or until an undo or redo takes its edits back.
    bool IsOpen() const { return FDocument.FSession == this; }
    // Runs command on the document's map. False when it was refused (the document
    // reports Refused) or the session is no longer open, in which case it does not run.
    bool Apply(const TMapDocument::TCommand& command);
    void Commit(const QString& stepName);
    void Cancel();

private:
    TMapDocument& FDocument;
    const TMapSnapshot FBefore;
    const TSelection FSelectionBefore;
    const bool FModifiedBefore;
};
