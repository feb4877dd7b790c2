#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "PointerTool.h"
#include "TerrainPaint.h"

// The tools that paint the palette's choice where the pointer goes and leave the selection
// alone. A left or middle press begins a gesture, each move extends it, the release of the
// same button finishes it where the pointer is; a right press asks for the Select tool and
// begins none.
class TPaintingTool : public TPointerTool {
public:
    // paintChoice tells what the palette holds at the moment it is asked.
    TPaintingTool(TToolContext context, std::function<TPaintChoice()> paintChoice)
        : FContext(std::move(context)), FPaintChoice(std::move(paintChoice))
    {
    }

    void Press(const QPoint& cell, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) override;
    void Move(const QPoint& cell) override;
    void Release(const QPoint& cell, Qt::MouseButton button) override;
    void Cancel() override;
    Qt::CursorShape Cursor() const override { return Qt::CrossCursor; }

protected:
    TMapDocument& Document() const { return FContext.Document; }
    TPaintChoice PaintChoice() const { return FPaintChoice(); }

    virtual void Begin(const QPoint&) {}
    virtual void Extend(const QPoint&) {}
    virtual void Finish(const QPoint& cell) = 0;
    // The gesture ends without its action: whatever it showed is taken back.
    virtual void Abandon() {}

private:
    TToolContext FContext;
    std::function<TPaintChoice()> FPaintChoice;
    // The gesture's button, while it is held.
    std::optional<Qt::MouseButton> FButton;
};
