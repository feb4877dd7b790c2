// The pointer tools of the main window: which tool each button of the tool group puts
// down, the tool switches, and the map view's mouse and keys on their way to the tools.
#include <QAbstractButton>
#include <QButtonGroup>
#include <QShortcut>
#include <QToolButton>

#include "BrushTool.h"
#include "DrawTool.h"
#include "FillTool.h"
#include "MapView.h"
#include "ObjectTool.h"
#include "PaletteChoice.h"
#include "SelectTool.h"
#include "SymmetryCommands.h"
#include "main.h"

namespace {

// One button of the tool group: the tool it puts down, and its click handler, which
// sets the selection the tool works on (ranges, or one cell). A new tool is one row here
// and its button in the tool strip.
struct TToolRow {
    TToolId Id;
    std::unique_ptr<TPointerTool> (*Make)(const TToolContext& context, const TToolStrip& tools);
    void (TMainForm::*Click)();
};

std::unique_ptr<TPointerTool> SelectTool(const TToolContext& context, const TToolStrip&)
{
    return std::make_unique<TSelectTool>(context);
}

// Draw, Brush and Fill paint what the palette holds.
template <class TTool>
std::unique_ptr<TPointerTool> PaintingTool(const TToolContext& context, const TToolStrip& tools)
{
    return std::make_unique<TTool>(context, [&tools] { return PaletteChoice(tools); });
}

template <TObjectKind Kind>
std::unique_ptr<TPointerTool> ObjectTool(const TToolContext& context, const TToolStrip&)
{
    return std::make_unique<TObjectTool>(context, Kind);
}

const TToolRow ToolRows[] = {
    {TToolId::Select, SelectTool, &TMainForm::sbSelectClick},
    {TToolId::Draw, PaintingTool<TDrawTool>, &TMainForm::sbSelectClick},
    {TToolId::Brush, PaintingTool<TBrushTool>, &TMainForm::sbSelectClick},
    {TToolId::Fill, PaintingTool<TFillTool>, &TMainForm::sbSelectClick},
    {TToolId::Base, ObjectTool<TObjectKind::Base>, &TMainForm::sbObjectClick},
    {TToolId::Start, ObjectTool<TObjectKind::Start>, &TMainForm::sbObjectClick},
    {TToolId::Pill, ObjectTool<TObjectKind::Pill>, &TMainForm::sbObjectClick},
};

} // namespace

void TMainForm::BuildTools()
{
    const auto outlineChanged = [this](const std::optional<TGridRect>&, const std::optional<TGridRect>& after) {
        grdTiles->ShowOutline(after);
        Symmetry->ShowDragOutline(after);
        grdTiles->viewport()->setCursor(FDriver.Tool()->Cursor());
    };
    const TToolContext context{Document, [this] { ChooseSelectTool(); }, outlineChanged};
    for (const TToolRow& row : ToolRows) {
        FTools[row.Id] = row.Make(context, Tools);
        ConnectGuarded(Tools.ToolGroup->button(static_cast<int>(row.Id)), &QAbstractButton::clicked, row.Click);
    }
    // The gesture under way stays with the tool that took its press.
    const auto putDown = [this](int id) {
        TPointerTool* tool = FTools.at(static_cast<TToolId>(id)).get();
        FDriver.SetTool(tool);
        grdTiles->viewport()->setCursor(tool->Cursor());
    };
    connect(Tools.ToolGroup, &QButtonGroup::idToggled, this, [putDown](int id, bool down) {
        if (down)
            putDown(id);
    });
    putDown(Tools.ToolGroup->checkedId());

    // B and F choose Brush and Fill while the map view has the focus, as in other editors.
    for (const auto& [key, button] : {std::pair{Qt::Key_B, Tools.sbBrush}, std::pair{Qt::Key_F, Tools.sbFill}}) {
        auto* shortcut = new QShortcut(QKeySequence(key), grdTiles, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, button, &QToolButton::click);
    }
}

void TMainForm::sbSelectClick()
{
    Document.SetRangeSelect(true);
}

void TMainForm::sbObjectClick()
{
    SelectSingleCell();
}

void TMainForm::SelectSingleCell()
{
    Document.SetRangeSelect(false);
    const TGridRect selection = Document.Selection();
    Document.SetSelection({selection.Left, selection.Top, selection.Left, selection.Top});
    UpdateStatus();
}

void TMainForm::sbBuildingClick()
{
    // A palette choice puts Draw down, unless Brush or Fill already paints with it.
    if (!Tools.sbBrush->isChecked() && !Tools.sbFill->isChecked())
        Tools.sbDraw->setChecked(true);
    sbSelectClick();
}

void TMainForm::ChooseSelectTool()
{
    Tools.sbSelect->setChecked(true);
    sbSelectClick();
}

void TMainForm::grdTilesMouseDown(const QPoint& cell, Qt::MouseButton button, Qt::MouseButtons held,
                                  Qt::KeyboardModifiers modifiers)
{
    FDriver.Press(cell, button, held, modifiers);
}

void TMainForm::grdTilesMouseMove(const QPoint& cell, Qt::MouseButtons held)
{
    FDriver.Move(cell);
    if (FDriver.Tracking() && (held & Qt::LeftButton))
        grdTiles->ScrollTowardsPointer();
}

void TMainForm::grdTilesMouseUp(const QPoint& cell, Qt::MouseButton button)
{
    FDriver.Release(cell, button);
}

void TMainForm::grdTilesKeyMove(const QPoint& cell, bool extend)
{
    Document.MoveCurrent(cell, extend);
}

void TMainForm::grdTilesEscape()
{
    if (FDriver.Cancel())
        return;
    const QPoint current = Document.CurrentCell();
    Document.Select(current, current);
}
