/*
 * Folds a burst of requests into one queued call: Request posts at most one at a time, and Follow,
 * driven by the dock's signal, records whether the panel counts.
 */
#include "PanelRefresh.h"

#include <QAction>
#include <QDockWidget>
#include <QMetaObject>

TPanelRefresh::TPanelRefresh(QDockWidget& panel, TWhile when, std::function<void()> refresh)
    : QObject(&panel), FRefresh(std::move(refresh))
{
    if (when == InSight)
        connect(&panel, &QDockWidget::visibilityChanged, this, &TPanelRefresh::Follow);
    else
        connect(panel.toggleViewAction(), &QAction::toggled, this, &TPanelRefresh::Follow);
}

void TPanelRefresh::Follow(bool followed)
{
    FFollowed = followed;
    Request();
}

void TPanelRefresh::Request()
{
    if (FPosted || !FFollowed)
        return;
    FPosted = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before FRefresh runs, so a request made during the refresh posts another
            // pass.
            FPosted = false;
            if (FFollowed)
                FRefresh();
        },
        Qt::QueuedConnection);
}
