#include "DeferredDock.h"

void TDeferredDock::Build() const
{
    if (FBuilt)
        return;
    auto* self = const_cast<TDeferredDock*>(this);
    self->FBuilt = true;
    self->BuildContents();
}

void TDeferredDock::showEvent(QShowEvent* event)
{
    Build();
    QDockWidget::showEvent(event);
}
