/*
 * Builds the contents before the dock becomes visible, and only on the first demand.
 */
#include "DeferredDock.h"

void TDeferredDock::setVisible(bool visible)
{
    if (visible)
        Build();
    QDockWidget::setVisible(visible);
}

void TDeferredDock::Build() const
{
    if (FBuilt)
        return;
    auto* self = const_cast<TDeferredDock*>(this);
    // Set before the call, so that a Build() reached from BuildContents() returns at once.
    self->FBuilt = true;
    self->BuildContents();
}
