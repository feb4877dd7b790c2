// The pointer tools of the main window: which tool each button of the tool group puts
// down, the tool switches, and the map view's mouse and keys on their way to the tools.
#include <QAbstractButton>
#include <QButtonGroup>
#include <QToolButton>

#include "BrushTool.h"
#include "DrawTool.h"
#include "FillTool.h"
#include "MapView.h"
#include "ObjectTool.h"
#include "PaletteChoice.h"
#include "PointerPreviewOverlays.h"
#include "SelectTool.h"
#include "SymmetryCommands.h"
#include "ToolCursors.h"
#include "ToolsMenu.h"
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
    // The pointer of the tool in use, with the picture of its button.
    const auto showCursor = [this] {
        const TPointerTool* tool = FDriver.Tool();
        for (const auto& [id, each] : FTools)
            if (each.get() == tool)
                grdTiles->viewport()->setCursor(
                    ToolCursor(tool->Cursor(), Tools.ToolGroup->button(static_cast<int>(id))->icon()));
    };
    const auto outlineChanged = [this, showCursor](const std::optional<TGridRect>&,
                                                   const std::optional<TGridRect>& after) {
        grdTiles->ShowOutline(after);
        Symmetry->ShowDragOutline(after);
        showCursor();
    };
    const TToolContext context{Document, [this] { ChooseSelectTool(); }, outlineChanged};
    for (const TToolRow& row : ToolRows) {
        FTools[row.Id] = row.Make(context, Tools);
        ConnectGuarded(Tools.ToolGroup->button(static_cast<int>(row.Id)), &QAbstractButton::clicked, row.Click);
    }
    auto* preview = new TPointerPreviewOverlays(*grdTiles, [this] { return FDriver.Tool(); });
    connect(grdTiles, &TMapView::PointerCellChanged, preview, &TPointerPreviewOverlays::Refresh);
    connect(&Document, &TMapDocument::CellsChanged, preview, &TPointerPreviewOverlays::Refresh);
    connect(&Document, &TMapDocument::DocumentReplaced, preview, &TPointerPreviewOverlays::Refresh);
    connect(&Document, &TMapDocument::SymmetryChanged, preview, &TPointerPreviewOverlays::Refresh);
    connect(Tools.TerrainGroup, &QButtonGroup::idToggled, preview, &TPointerPreviewOverlays::Refresh);

    // The gesture under way stays with the tool that took its press.
    const auto putDown = [this, preview, showCursor](int id) {
        FDriver.SetTool(FTools.at(static_cast<TToolId>(id)).get());
        showCursor();
        preview->Refresh();
    };
    connect(Tools.ToolGroup, &QButtonGroup::idToggled, this, [putDown](int id, bool down) {
        if (down)
            putDown(id);
    });
    putDown(Tools.ToolGroup->checkedId());
    BuildToolsMenu(*Menu.Tools, Tools);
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
    // As a drag does, so the status bar never names a cell that is no longer the current one.
    UpdateStatus();
}

void TMainForm::grdTilesEscape()
{
    if (FDriver.Cancel())
        return;
    const QPoint current = Document.CurrentCell();
    Document.Select(current, current);
}
