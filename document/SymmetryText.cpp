/*
 * Turns symmetry modes, centres and scores into text. The longer texts are built from the shorter
 * ones: a score's text adds its land percentage to that of a symmetry, which joins mode name and
 * centre. One table supplies both name and code.
 */
#include "Symmetry.h"

#include <cmath>

namespace {

// Each mode's name for people and its code for machine-read output.
struct TModeTexts {
    TSymmetryMode Mode;
    std::string_view Name;
    std::string_view Code;
};

constexpr TModeTexts ModeTexts[] = {
    {TSymmetryMode::Off, "Off", "off"},
    {TSymmetryMode::MirrorLeftRight, "Mirror Left\u2013Right", "mirror-left-right"},
    {TSymmetryMode::MirrorTopBottom, "Mirror Top\u2013Bottom", "mirror-top-bottom"},
    {TSymmetryMode::MirrorBothWays, "Mirror Both Ways", "mirror-both-ways"},
    {TSymmetryMode::HalfTurn, "Half Turn", "half-turn"},
    {TSymmetryMode::QuarterTurns, "Quarter Turns", "quarter-turns"},
};

const TModeTexts& TextsOf(TSymmetryMode mode)
{
    for (const TModeTexts& texts : ModeTexts)
        if (texts.Mode == mode)
            return texts;
    // A mode missing from the table reads as its first entry, so Off has to stay first.
    return ModeTexts[0];
}

} // namespace

std::string_view SymmetryModeName(TSymmetryMode mode)
{
    return TextsOf(mode).Name;
}

std::string_view SymmetryModeCode(TSymmetryMode mode)
{
    return TextsOf(mode).Code;
}

std::string HalfCellText(int doubled)
{
    // Doubled 7 gives 3.5, and 8 gives 4.
    return std::to_string(doubled / 2) + (doubled % 2 ? ".5" : "");
}

std::string SymmetryCentreText(const TSymmetryCentre& centre)
{
    return "(" + HalfCellText(centre.DoubledX) + ", " + HalfCellText(centre.DoubledY) + ")";
}

std::string SymmetryText(const TSymmetry& symmetry)
{
    return std::string(SymmetryModeName(symmetry.Mode)) + " about " + SymmetryCentreText(symmetry.Centre);
}

std::string PercentText(double percent)
{
    // Rounds down, so 99.96 shows as 99.9 and not as a full 100. The small addend lifts products
    // that floating point leaves just under a whole tenth.
    const long tenths = static_cast<long>(std::floor(percent * 10 + 1e-9));
    std::string text = std::to_string(tenths / 10);
    if (tenths % 10 != 0)
        text += "." + std::to_string(tenths % 10);
    return text + " %";
}

std::string SymmetryScoreText(const TSymmetryScore& score)
{
    return SymmetryText({score.Mode, score.Centre}) + ", " + PercentText(score.LandPercent());
}
