// The editing commands of the main window: the one path that every command
// takes, and the handlers of the Edit menu, the mouse and the tool strip.
#include <string_view>
#include <utility>

#include <QClipboard>
#include <QGuiApplication>
#include <QScopedValueRollback>
#include <QToolButton>
#include <QUndoStack>

#include "CentreMap.h"
#include "Clipboard.h"
#include "EditStep.h"
#include "FlipRotate.h"
#include "MapChange.h"
#include "MapView.h"
#include "Objects.h"
#include "PaletteChoice.h"
#include "Prompts.h"
#include "TerrainPaint.h"
#include "main.h"

namespace {

const TGridRect WholeGrid{0, 0, MapSize - 1, MapSize - 1};

} // namespace

void TMainForm::ApplyEdit(const TEditResult& result)
{
    if (result.Refused) {
        Prompts.Beep();
        return;
    }
    for (const TCell& cell : result.TerrainCells)
        grdTiles->InvalidateTile(cell.X, cell.Y, true);
    for (const TCell& cell : result.ObjectCells)
        grdTiles->InvalidateTile(cell.X, cell.Y, false);
    if (result.Modified)
        Modified = true;
    if (result.CheckObjects)
        for (const TCell& cell : RemoveInvalidObjects(Map))
            grdTiles->InvalidateTile(cell.X, cell.Y, false);
    if (result.Selection)
        grdTiles->SetSelection(*result.Selection);
    if (result.WholeView)
        grdTiles->RepaintAll();
    if (result.RefreshStatus)
        UpdateStatus();
}

void TMainForm::RunEdit(const QString& stepName, const std::function<TEditResult()>& command)
{
    {
        const QScopedValueRollback running(FEditsRunning, FEditsRunning + 1);
        const TMapSnapshot before(Map, grdTiles->Selection());
        ApplyEdit(command());
        TMapChange change(before, Map, grdTiles->Selection());
        if (change.ChangesDocument()) {
            const QScopedValueRollback recording(FRecordingStep, true);
            History->push(new TEditStep(stepName, std::move(change), Map,
                                        [this](const std::function<TEditResult()>& restore) { ReplayStep(restore); }));
        }
    }
    // A drop that came while a dialog of the command was up.
    if (FPendingDrop)
        PostPendingDrop();
}

void TMainForm::ReplayStep(const std::function<TEditResult()>& restore)
{
    Guarded([&] { ApplyEdit(restore()); });
}

void TMainForm::HistoryMoved()
{
    if (FRecordingStep)
        return;
    Modified = !History->isClean();
    UpdateStatus();
}

void TMainForm::PaintStroke()
{
    const TPaintChoice choice = PaletteChoice(Tools);
    RunEdit(choice == TPaintChoice::MineToggle ? "Mine" : "Paint",
            [&] { return PaintSelection(Map, grdTiles->Selection(), choice); });
}

void TMainForm::ObjectClick(int x, int y)
{
    struct TObjectTool {
        QToolButton* Button;
        const char* Kind;
        int (TMap::*Find)(int, int) const;
        TEditResult (*Toggle)(TMap&, int, int);
    };
    const TObjectTool tools[] = {
        {Tools.sbBase, "Base", &TMap::FindBase, ToggleBase},
        {Tools.sbStart, "Start", &TMap::FindStart, ToggleStart},
        {Tools.sbPill, "Pill", &TMap::FindPill, TogglePill},
    };
    for (const TObjectTool& tool : tools) {
        if (!tool.Button->isChecked())
            continue;
        const bool removing = (Map.*tool.Find)(x, y) >= 0;
        RunEdit(QString(removing ? "Remove %1" : "Place %1").arg(tool.Kind), [&] { return tool.Toggle(Map, x, y); });
        return;
    }
}

void TMainForm::miEditSelectAllClick()
{
    RunEdit("Select All", [] {
        TEditResult result;
        result.Selection = WholeGrid;
        result.RefreshStatus = true;
        return result;
    });
}

void TMainForm::miEditClearClick()
{
    RunEdit("Clear", [this] { return ClearSelection(Map, grdTiles->Selection()); });
}

void TMainForm::miEditCentreMapClick()
{
    RunEdit("Centre Map", [this] { return CentreMap(Map); });
}

void TMainForm::miEditCopyClick(QObject* sender)
{
    const bool cut = sender == Menu.miEditCut;
    RunEdit(cut ? "Cut" : "Copy", [&] {
        TCopyResult copied = CopySelection(Map, grdTiles->Selection(), cut);
        QGuiApplication::clipboard()->setText(
            QString::fromLatin1(copied.Text.data(), static_cast<qsizetype>(copied.Text.size())));
        return std::move(copied.Edit);
    });
}

void TMainForm::miEditPasteClick()
{
    const QByteArray text = QGuiApplication::clipboard()->text().toLatin1();
    RunEdit("Paste", [&] {
        return PasteText(Map, grdTiles->Selection(), std::string_view(text.constData(), text.size()));
    });
}

void TMainForm::sbFlipXClick()
{
    RunEdit("Flip X", [this] { return FlipX(Map, grdTiles->Selection()); });
}

void TMainForm::sbFlipYClick()
{
    RunEdit("Flip Y", [this] { return FlipY(Map, grdTiles->Selection()); });
}

void TMainForm::sbRotateClick(QObject* sender)
{
    const bool clockwise = sender != Tools.sbRotateACW;
    RunEdit("Rotate", [&] { return RotateSelection(Map, grdTiles->Selection(), clockwise); });
}
