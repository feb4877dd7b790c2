#pragma once

#include <optional>

#include <QPoint>

class QKeyEvent;

// Where a navigation key moves the current cell of the grid: arrows by one cell, Page Up
// and Page Down by pageRows, Home and End to the row's ends (with Ctrl to the grid's
// corners); never off the grid. None for any other key.
std::optional<QPoint> KeyTarget(const QKeyEvent& event, const QPoint& current, int pageRows);
