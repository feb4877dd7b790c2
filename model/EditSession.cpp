#include "EditSession.h"

#include <stdexcept>
#include <utility>

namespace {

TMapDocument& WithoutSession(TMapDocument& document)
{
    if (document.Editing())
        throw std::logic_error("An edit session is already open");
    return document;
}

} // namespace

TEditSession::TEditSession(TMapDocument& document)
    : FDocument(WithoutSession(document)),
      FBefore(document.Map(), document.Selection()),
      FSelectionBefore{document.AnchorCell(), document.CurrentCell()},
      FModifiedBefore(document.Modified())
{
    FDocument.FSession = this;
    // The last edit's note ends here, so that an edit removing as many objects again is told too.
    if (FDocument.FRemovedObjects.Total() != 0) {
        FDocument.FRemovedObjects = {};
        emit FDocument.StatusChanged();
    }
}

TEditSession::~TEditSession()
{
    // Restore puts the whole document back before it tells the listeners; should one of
    // them fail, the document is still whole, and a destructor may not throw.
    try {
        Cancel();
    } catch (...) {
    }
}

bool TEditSession::Apply(const TMapDocument::TCommand& command)
{
    return IsOpen() && FDocument.Run(command);
}

void TEditSession::Commit(const QString& stepName)
{
    if (!IsOpen())
        return;
    FDocument.FSession = nullptr;
    TMapChange change(FBefore, FDocument.FMap, FDocument.Selection());
    if (change.ChangesDocument())
        FDocument.PushStep(stepName, std::move(change));
}

void TEditSession::Cancel()
{
    if (!IsOpen())
        return;
    FDocument.FSession = nullptr;
    FDocument.Restore(FBefore, FSelectionBefore, FModifiedBefore);
}
