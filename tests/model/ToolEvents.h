#pragma once

#include <vector>

#include <QPoint>
#include <Qt>

#include "PointerTool.h"
#include "ToolDriver.h"

// One pointer event on the grid, or the Escape key.
struct TEvent {
    enum TKind { Press, Move, Release, Cancel } Kind;
    int X = 0;
    int Y = 0;
    Qt::MouseButton Button = Qt::LeftButton;
    Qt::KeyboardModifiers Modifiers = {};
};

// One click of the left button on a cell, as the grid hears it.
inline std::vector<TEvent> Click(int x, int y)
{
    return {{TEvent::Press, x, y}, {TEvent::Release, x, y}};
}

inline void PressOn(TPointerTool& tool, const TEvent& event)
{
    tool.Press({event.X, event.Y}, event.Button, event.Modifiers);
}

// As the view does it: the button is held alone.
inline void PressOn(TToolDriver& driver, const TEvent& event)
{
    driver.Press({event.X, event.Y}, event.Button, event.Button, event.Modifiers);
}

// Hands the events to a tool itself, or to a driver as the view does.
template <class TTarget>
void Play(TTarget& target, const std::vector<TEvent>& events)
{
    for (const TEvent& event : events) {
        const QPoint cell(event.X, event.Y);
        switch (event.Kind) {
        case TEvent::Press:
            PressOn(target, event);
            break;
        case TEvent::Move:
            target.Move(cell);
            break;
        case TEvent::Release:
            target.Release(cell, event.Button);
            break;
        case TEvent::Cancel:
            target.Cancel();
            break;
        }
    }
}
