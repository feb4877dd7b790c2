#pragma once

#include <QCursor>

class QIcon;

// The pointer over the map for a tool: the shape the tool asks for, an arrow or cross hairs,
// drawn with the tool's own picture beside it, so that each tool is told by its pointer.
// Any other shape (the move of a dragged block) is the desktop's own, as it is a gesture's
// and not a tool's.
QCursor ToolCursor(Qt::CursorShape shape, const QIcon& toolPicture);
