/*
 * Builds the strip of tool buttons, with an emblem at its right end, and returns a TToolStrip
 * whose fields point at the buttons and their two groups. BuildToolStrip makes the groups first,
 * then BuildButtonBand lays out the large buttons and the panels of small ones. The small buttons
 * come from tables, whose rows give place, picture and the field of the strip to fill. One group
 * holds the tools and the other the terrain choices, so a tool and a terrain can be checked side
 * by side.
 */
#include "ToolStrip.h"

#include <initializer_list>

#include <QButtonGroup>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QToolButton>

#include "BuiltInPicture.h"
#include "TerrainPaint.h"

namespace {

constexpr int StripHeight = 54;
constexpr int ButtonHeight = 55;
// The band of the original buttons, widened by the column of Brush and Fill.
constexpr int PaintToolPanelWidth = 26;
// 663 + 26 = 689 pixels. The controls in the band take 632, so 57 stay free at its right.
constexpr int ButtonBandWidth = 663 + PaintToolPanelWidth;

// "open" becomes "tool-open". The temporary Latin-1 bytes live until the end of the full
// expression, so the pointer holds for the call.
QImage ToolPicture(const QString& name) { return BuiltInPicture(("tool-" + name).toLatin1().constData()); }

QIcon ToolIcon(const QString& name) { return QIcon(QPixmap::fromImage(ToolPicture(name))); }

// A flat button with a picture, framed only while the pointer is over it.
QToolButton* NewFlatButton(QWidget* parent, const char* name, QSize size, const QString& hint, const QIcon& picture,
                           int pictureSize)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setFixedSize(size);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolTip(hint);
    button->setIcon(picture);
    button->setIconSize(QSize(pictureSize, pictureSize));
    return button;
}

// The large buttons show their caption below the picture.
QToolButton* NewCaptionedButton(QWidget* parent, const char* name, int width, const QString& caption,
                                const QString& hint, const QString& picture, int pictureSize)
{
    QToolButton* button =
        NewFlatButton(parent, name, QSize(width, ButtonHeight), hint, ToolIcon(picture), pictureSize);
    button->setText(caption);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    return button;
}

QFrame* NewSeparator(QWidget* parent, int width)
{
    auto* line = new QFrame(parent);
    line->setFrameStyle(QFrame::VLine | QFrame::Sunken);
    line->setFixedSize(width, ButtonHeight);
    return line;
}

QToolButton* Grouped(QToolButton* button, QButtonGroup* group, int id)
{
    // The group is exclusive by Qt's default, which works on checkable buttons: checking one
    // releases the one checked before.
    button->setCheckable(true);
    group->addButton(button, id);
    return button;
}

QToolButton* Grouped(QToolButton* button, QButtonGroup* group, TToolId id)
{
    return Grouped(button, group, static_cast<int>(id));
}

// One row of a button table. Field is a pointer to a member of TToolStrip, so that a table can say
// where its button is to be stored; X and Y count from the panel's corner.
struct TPanelButton {
    QToolButton* TToolStrip::*Field;
    const char* Name;
    const char* Hint;
    const char* Picture;
    int X;
    int Y;
    int Width;
    // The button's id in its group: for the palette, the choice it paints.
    int GroupId = -1;
};

constexpr int PaletteId(TPaintChoice choice)
{
    return static_cast<int>(choice);
}

// Two rows of buttons 25 pixels high, at Y 0 and 25. One pixel is left free before the columns at
// 101 and 127, and the last column ends at 127 + 26 = 153 of the panel's 156.
const TPanelButton PaletteButtons[] = {
    {&TToolStrip::sbBuilding, "sbBuilding", "Building", "building", 0, 0, 25, PaletteId(TPaintChoice::Building)},
    {&TToolStrip::sbSwamp, "sbSwamp", "Swamp", "swamp", 25, 0, 25, PaletteId(TPaintChoice::Swamp)},
    {&TToolStrip::sbForest, "sbForest", "Forest", "forest", 50, 0, 25, PaletteId(TPaintChoice::Forest)},
    {&TToolStrip::sbGrass, "sbGrass", "Grass", "grass", 75, 0, 25, PaletteId(TPaintChoice::Grass)},
    {&TToolStrip::sbBoat, "sbBoat", "Boat", "boat", 101, 0, 25, PaletteId(TPaintChoice::Boat)},
    {&TToolStrip::sbDeepSea, "sbDeepSea", "Deep Sea", "deepsea", 127, 0, 26, PaletteId(TPaintChoice::DeepSea)},
    {&TToolStrip::sbRiver, "sbRiver", "River", "river", 0, 25, 25, PaletteId(TPaintChoice::River)},
    {&TToolStrip::sbRoad, "sbRoad", "Road", "road", 25, 25, 25, PaletteId(TPaintChoice::Road)},
    {&TToolStrip::sbRubble, "sbRubble", "Rubble", "rubble", 50, 25, 25, PaletteId(TPaintChoice::Rubble)},
    {&TToolStrip::sbDamage, "sbDamage", "Damage", "damage", 75, 25, 25, PaletteId(TPaintChoice::Damage)},
    {&TToolStrip::sbMine, "sbMine", "Mine", "mine", 101, 25, 25, PaletteId(TPaintChoice::MineToggle)},
};

// Brush above Fill, in a column of small buttons beside Draw.
const TPanelButton PaintToolButtons[] = {
    {&TToolStrip::sbBrush, "sbBrush", "Brush (B)", "brush", 0, 0, 26, static_cast<int>(TToolId::Brush)},
    {&TToolStrip::sbFill, "sbFill", "Fill (F)", "fill", 0, 25, 26, static_cast<int>(TToolId::Fill)},
};

// These join no group, so GroupId keeps its -1 and they do not stay down. X starts at 2, right of
// the panel's separator, and 30 + 25 = 55 fits the panel's 56.
const TPanelButton FlipButtons[] = {
    {&TToolStrip::sbFlipX, "sbFlipX", "Flip X", "flipx", 2, 0, 26},
    {&TToolStrip::sbFlipY, "sbFlipY", "Flip Y", "flipy", 30, 0, 25},
    {&TToolStrip::sbRotateACW, "sbRotateACW", "Rotate anti-clockwise", "rotateacw", 2, 25, 26},
    {&TToolStrip::sbRotateCW, "sbRotateCW", "Rotate clockwise", "rotatecw", 30, 25, 25},
};

QWidget* NewPanel(QWidget* parent, const char* name, int width)
{
    auto* panel = new QWidget(parent);
    panel->setObjectName(name);
    panel->setFixedSize(width, ButtonHeight);
    return panel;
}

// The entry's button, placed on panel and kept in its field of strip.
QToolButton* AddPanelButton(TToolStrip& strip, QWidget* panel, const TPanelButton& entry, const QIcon& picture)
{
    QToolButton* button = NewFlatButton(panel, entry.Name, QSize(entry.Width, 25), entry.Hint, picture, 16);
    button->move(entry.X, entry.Y);
    // The .* binds more loosely than the plain dot, so entry.Field is read first and names the
    // member of strip to set.
    strip.*entry.Field = button;
    return button;
}

// A panel of small buttons that all belong to group, each with its id.
template <size_t Count>
QWidget* BuildGroupedPanel(TToolStrip& strip, QWidget* parent, const char* name, int width,
                           const TPanelButton (&entries)[Count], QButtonGroup* group)
{
    QWidget* panel = NewPanel(parent, name, width);
    for (const TPanelButton& entry : entries)
        Grouped(AddPanelButton(strip, panel, entry, ToolIcon(entry.Picture)), group, entry.GroupId);
    return panel;
}

QWidget* BuildPalette(TToolStrip& strip, QWidget* parent)
{
    QWidget* panel = BuildGroupedPanel(strip, parent, "Panel3", 156, PaletteButtons, strip.TerrainGroup);
    // The call above has filled in sbBuilding. The group starts with nothing checked, so a first
    // choice is made here.
    strip.sbBuilding->setChecked(true);
    return panel;
}

// Each flip and rotate button has a greyed picture for its disabled state.
QWidget* BuildFlipPanel(TToolStrip& strip, QWidget* parent)
{
    QWidget* panel = NewPanel(parent, "Panel4", 56);
    // Without a layout or a move the line stays at the panel's left edge, pixels 0 and 1, where no
    // button lies; the panel owns it.
    NewSeparator(panel, 2);
    for (const TPanelButton& entry : FlipButtons) {
        QIcon picture = ToolIcon(entry.Picture);
        // "flipx" gives "tool-flipx-disabled"; without this pixmap Qt would grey the normal
        // picture itself.
        picture.addPixmap(QPixmap::fromImage(ToolPicture(QString(entry.Picture) + "-disabled")), QIcon::Disabled);
        AddPanelButton(strip, panel, entry, picture);
    }
    return panel;
}

QWidget* BuildButtonBand(TToolStrip& strip, QWidget* parent)
{
    auto* band = new QWidget(parent);
    band->setObjectName("Panel1");
    band->setFixedWidth(ButtonBandWidth);
    auto* row = new QHBoxLayout(band);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // Packs the controls at the left. Spread over the full width, the spare 57 pixels would open
    // gaps between these controls of fixed size.
    row->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    strip.sbFileOpen = NewCaptionedButton(band, "sbFileOpen", 55, "Open", "Open map file", "open", 18);
    strip.sbFileSave = NewCaptionedButton(band, "sbFileSave", 55, "Save", "Save map file", "save", 18);
    strip.sbSelect = Grouped(NewCaptionedButton(band, "sbSelect", 56, "Select", "Select", "select", 16),
                           strip.ToolGroup, TToolId::Select);
    strip.sbDraw = Grouped(NewCaptionedButton(band, "sbDraw", 54, "Draw", "Draw", "draw", 16),
                           strip.ToolGroup, TToolId::Draw);
    // Brush and Fill join ToolGroup with the large buttons, so choosing one releases Select or
    // Draw though they sit in a panel of their own.
    QWidget* paintTools =
        BuildGroupedPanel(strip, band, "PanelPaintTools", PaintToolPanelWidth, PaintToolButtons, strip.ToolGroup);
    QWidget* palette = BuildPalette(strip, band);
    QWidget* flipPanel = BuildFlipPanel(strip, band);
    strip.sbBase = Grouped(NewCaptionedButton(band, "sbBase", 54, "Base", "Base", "base", 16),
                           strip.ToolGroup, TToolId::Base);
    strip.sbStart = Grouped(NewCaptionedButton(band, "sbStart", 55, "Start", "Start", "start", 16),
                           strip.ToolGroup, TToolId::Start);
    strip.sbPill = Grouped(NewCaptionedButton(band, "sbPill", 56, "Pill", "Pill", "pill", 16),
                           strip.ToolGroup, TToolId::Pill);
    strip.sbSelect->setChecked(true);

    // The order of this list is the order on screen, whatever the order in which the controls were
    // made above.
    const std::initializer_list<QWidget*> leftToRight = {
        strip.sbFileOpen, strip.sbFileSave, NewSeparator(band, 3), strip.sbSelect, strip.sbDraw,
        paintTools, NewSeparator(band, 3), palette, flipPanel, NewSeparator(band, 3), strip.sbBase, strip.sbStart, strip.sbPill};
    for (QWidget* control : leftToRight)
        row->addWidget(control);
    return band;
}

QWidget* BuildEmblemBox(QWidget* parent)
{
    auto* box = new QFrame(parent);
    box->setObjectName("Panel2");
    box->setFixedSize(50, 50);
    auto* image = new QLabel(box);
    image->setObjectName("Image");
    image->setAlignment(Qt::AlignCenter);
    image->setPixmap(QPixmap::fromImage(BuiltInPicture("emblem")));
    // Needs the fixed size set above: no layout fits the label to the box later.
    image->setGeometry(box->rect());
    return box;
}

} // namespace

TToolStrip BuildToolStrip(QWidget* parent)
{
    TToolStrip strip;
    strip.CoolBar1 = new QWidget(parent);
    strip.CoolBar1->setObjectName("CoolBar1");
    strip.CoolBar1->setFixedHeight(StripHeight);
    // The groups must exist before BuildButtonBand, which adds the buttons to them through strip.
    strip.ToolGroup = new QButtonGroup(strip.CoolBar1);
    strip.TerrainGroup = new QButtonGroup(strip.CoolBar1);

    auto* bands = new QHBoxLayout(strip.CoolBar1);
    bands->setContentsMargins(0, 0, 0, 0);
    bands->setSpacing(0);
    bands->addWidget(BuildButtonBand(strip, strip.CoolBar1));
    // The stretch takes the spare width, pushing the emblem to the right end.
    bands->addStretch(1);
    bands->addWidget(BuildEmblemBox(strip.CoolBar1), 0, Qt::AlignVCenter);
    // The widgets and groups belong to CoolBar1, so the pointers returned hold while it lives.
    return strip;
}
