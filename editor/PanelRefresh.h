#pragma once

#include <functional>

#include <QObject>

class QDockWidget;

// Refreshes what a panel shows on the next pass of the event loop, once however many
// requests came before it, and only while the panel is followed; coming to be followed
// refreshes it too.
class TPanelRefresh : public QObject {
public:
    enum TWhile {
        // While in sight: a panel behind another's tab counts as visible to the widget, but
        // not to the dock's visibility signal, which this follows.
        InSight,
        // While open, behind another's tab too; until it is closed.
        Open,
    };

    TPanelRefresh(QDockWidget& panel, TWhile when, std::function<void()> refresh);

    void Request();

private:
    void Follow(bool followed);

    std::function<void()> FRefresh;
    bool FFollowed = false;
    bool FPosted = false;
};
