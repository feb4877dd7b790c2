// The main window's commands that open a dialog: Object Properties and Thumbnail.
#include "ErrorReport.h"
#include "Partners.h"
#include "baseD.h"
#include "main.h"
#include "pillD.h"
#include "startD.h"
#include "thumbd.h"

namespace {

// Opens the dialog of the object on the cell: a base before a pill before a start.
// A pill's picture shows its Armour and a start's arrow its Direction, so their
// cell is repainted however the dialog closed.
// Under a symmetry the dialog offers to give the object's partners the same values.
TEditResult EditObjectAt(TMap& map, const TSymmetry& symmetry, TPrompts& prompts, QWidget* parent, int x, int y)
{
    TEditResult result;
    bool changed = false;
    bool partnersToo = false;
    const auto edit = [&](TPropertyDialog& dialog) {
        if (const size_t partners = ObjectPartners(map, symmetry, {x, y}).size())
            dialog.OfferPartners(static_cast<int>(partners));
        changed = dialog.EditRecord();
        partnersToo = dialog.EditPartners();
    };
    if (const int base = map.FindBase(x, y); base >= 0) {
        TBaseDlg dialog(map.Base(base), prompts, parent);
        edit(dialog);
    } else if (const int pill = map.FindPill(x, y); pill >= 0) {
        TPillDlg dialog(map.Pill(pill), prompts, parent);
        edit(dialog);
        result.ObjectCells.push_back(CellAt(x, y));
    } else if (const int start = map.FindStart(x, y); start >= 0) {
        TStartDlg dialog(map.Start(start), prompts, parent);
        edit(dialog);
        result.ObjectCells.push_back(CellAt(x, y));
    }
    if (changed && partnersToo) {
        const TEditResult partners = CopyValuesToObjectPartners(map, symmetry, {x, y});
        result.ObjectCells.insert(result.ObjectCells.end(), partners.ObjectCells.begin(), partners.ObjectCells.end());
    }
    // A changed record is a change to save like any other.
    result.Modified = changed;
    result.RefreshStatus = changed;
    return result;
}

} // namespace

void TMainForm::miEditPropertiesClick()
{
    SelectSingleCell();
    const TGridRect cell = Document.Selection();
    Document.Apply("Properties", [&](TMap& map) {
        return EditObjectAt(map, Document.Symmetry(), FPrompts, this, cell.Left, cell.Top);
    });
}

void TMainForm::miViewThumbnailClick()
{
    const auto reportUncaught = [this](QWidget* parent, const std::exception& error) {
        ReportUncaughtError(FPrompts, parent, error);
    };
    TThumbNailDlg dialog(this, FPrompts, reportUncaught);
    dialog.Map = &Document.Map();
    dialog.Folder = DialogFolder();
    dialog.exec();
}
