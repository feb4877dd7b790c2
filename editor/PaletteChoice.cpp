#include "PaletteChoice.h"

#include <QToolButton>

#include "ToolStrip.h"

TPaintChoice PaletteChoice(const TToolStrip& tools)
{
    // A palette button is known by its hint, the name PaletteButtons gives it.
    for (const TPaletteButton& entry : PaletteButtons)
        for (const QToolButton* button : tools.TerrainButtons())
            if (button->isChecked() && button->toolTip() == QLatin1String(entry.Hint))
                return entry.Choice;
    return TPaintChoice::DeepSea;
}
