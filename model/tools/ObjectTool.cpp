#include "ObjectTool.h"

#include <utility>

#include "MapDocument.h"
#include "Objects.h"
#include "Partners.h"

namespace {

struct TObjectCommands {
    const char* Kind;
    int (TMap::*Find)(int, int) const;
    TEditResult (*Toggle)(TMap&, int, int);
};

const TObjectCommands& CommandsFor(TObjectKind kind)
{
    static const TObjectCommands commands[] = {
        {"Base", &TMap::FindBase, ToggleBase},
        {"Start", &TMap::FindStart, ToggleStart},
        {"Pill", &TMap::FindPill, TogglePill},
    };
    return commands[static_cast<int>(kind)];
}

} // namespace

TObjectTool::TObjectTool(TToolContext context, TObjectKind kind) : TSelectingTool(std::move(context)), FKind(kind)
{
}

QString TObjectTool::StatusText() const
{
    return QString("Click to place or remove a %1").arg(QString(CommandsFor(FKind).Kind).toLower());
}

void TObjectTool::Act()
{
    // The selection is one cell under an object tool; its top-left cell is the one meant.
    // Beyond the editable area the toggles do nothing at all, so no step comes of it.
    const TGridRect selection = Document().Selection();
    const int x = selection.Left;
    const int y = selection.Top;
    const TObjectCommands& commands = CommandsFor(FKind);
    const bool removing = (Document().Map().*commands.Find)(x, y) >= 0;
    Document().Apply(QString(removing ? "Remove %1" : "Place %1").arg(commands.Kind),
                     [&](TMap& map) {
                         return ToggleWithPartners(map, Document().Symmetry(), x, y, commands.Toggle);
                     });
}
