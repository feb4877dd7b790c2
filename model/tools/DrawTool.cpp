/*
 * Reads the palette once when the button comes up, then paints the selection and its symmetry
 * partners through a single document edit.
 */
#include "DrawTool.h"

#include <utility>

#include "MapDocument.h"
#include "Partners.h"

TDrawTool::TDrawTool(TToolContext context, std::function<TPaintChoice()> paintChoice)
    : TSelectingTool(std::move(context)), FPaintChoice(std::move(paintChoice))
{
}

QString TDrawTool::StatusText() const
{
    return "Drag over cells and release to paint them";
}

void TDrawTool::Act()
{
    const TPaintChoice choice = FPaintChoice();
    TMapDocument& document = Document();
    document.Apply(choice == TPaintChoice::MineToggle ? "Mine" : "Paint",
                   [&](TMap& map) {
                       const TGridRect cells = EditablePart(document.Selection());
                       // PaintSelection is an argument, so it has already changed the map when
                       // WithPartners starts from its result.
                       return WithPartners(map, document.Symmetry(), cells, PaintSelection(map, cells, choice));
                   });
}
