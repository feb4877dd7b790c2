// The editing commands of the Edit menu and the tool strip, each one step through the document.
#include <string_view>
#include <utility>

#include <QClipboard>
#include <QGuiApplication>
#include <QToolButton>

#include "CentreMap.h"
#include "Clipboard.h"
#include "FlipRotate.h"
#include "MapView.h"
#include "Partners.h"
#include "TerrainPaint.h"
#include "main.h"

namespace {

// The right and bottom bounds are inclusive, hence MapSize - 1.
const TGridRect WholeGrid{0, 0, MapSize - 1, MapSize - 1};

} // namespace

void TMainForm::miEditSelectAllClick()
{
    Document.ApplySelection(WholeGrid);
}

void TMainForm::miEditClearClick()
{
    Document.Apply("Clear", [this](TMap& map) {
        const TGridRect selection = Document.Selection();
        // The selection is cleared first, as an argument; WithPartners then receives the finished
        // edit together with the area it covered and the symmetry.
        return WithPartners(map, Document.Symmetry(), selection, ClearSelection(map, selection));
    });
}

void TMainForm::miEditCentreMapClick()
{
    Document.Apply("Centre Map", [](TMap& map) { return CentreMap(map); });
    // The land has moved under the view: it follows, at the same zoom.
    grdTiles->CentreOnLand();
}

void TMainForm::miEditCopyClick(QObject* sender)
{
    // One handler serves both commands: any sender but the Cut item copies.
    const bool cut = sender == Menu.miEditCut;
    Document.Apply(cut ? "Cut" : "Copy", [&](TMap& map) {
        TCopyResult copied = CopySelection(map, Document.Selection(), cut);
        // One character for each byte, with the length given, so the text does not end early at a
        // zero byte. Paste reverses this with toLatin1().
        QGuiApplication::clipboard()->setText(
            QString::fromLatin1(copied.Text.data(), static_cast<qsizetype>(copied.Text.size())));
        // Only a cut is passed on to the partners. The move is written out because a member of a
        // local is not moved by a plain return.
        if (!cut)
            return std::move(copied.Edit);
        return WithPartners(map, Document.Symmetry(), Document.Selection(), std::move(copied.Edit));
    });
}

void TMainForm::miEditPasteClick()
{
    // Held in a named array because the string_view below only points into it. Characters outside
    // Latin-1 do not survive the conversion.
    const QByteArray text = QGuiApplication::clipboard()->text().toLatin1();
    Document.Apply("Paste", [&](TMap& map) {
        TEditResult pasted = PasteText(map, Document.Selection(), std::string_view(text.constData(), text.size()));
        // Without a pasted block there is no area to hand to WithPartners, so the result goes back
        // as it is.
        if (!pasted.Selection)
            return pasted;
        // Copied out beforehand, since pasted is moved from in the call that also needs the block.
        const TGridRect block = *pasted.Selection;
        return WithPartners(map, Document.Symmetry(), block, std::move(pasted));
    });
}

void TMainForm::sbFlipXClick()
{
    // Flips and the rotation below return their edit directly, without the WithPartners step that
    // Clear, Cut and Paste take.
    Document.Apply("Flip X", [this](TMap& map) { return FlipX(map, Document.Selection()); });
}

void TMainForm::sbFlipYClick()
{
    Document.Apply("Flip Y", [this](TMap& map) { return FlipY(map, Document.Selection()); });
}

void TMainForm::sbRotateClick(QObject* sender)
{
    // Clockwise is the default: only the sbRotateACW sender turns the other way.
    const bool clockwise = sender != Tools.sbRotateACW;
    Document.Apply("Rotate", [&](TMap& map) { return RotateSelection(map, Document.Selection(), clockwise); });
}
