#include "PaletteChoice.h"

#include <QButtonGroup>

#include "ToolStrip.h"

TPaintChoice PaletteChoice(const TToolStrip& tools)
{
    // The group is exclusive and starts with Building down, so one button is always down.
    return static_cast<TPaintChoice>(tools.TerrainGroup->checkedId());
}
