#pragma once

#include <array>

class QButtonGroup;
class QToolButton;
class QWidget;

// The ids of the tool buttons in ToolGroup.
enum class TToolId { Select, Draw, Base, Start, Pill, Brush, Fill };

// The tool strip CoolBar1: file buttons, the tool group, the terrain palette,
// flip and rotate, the object tools and the emblem. Buttons carry their
// control names as object names.
struct TToolStrip {
    QWidget* CoolBar1 = nullptr;

    QToolButton* sbFileOpen = nullptr;
    QToolButton* sbFileSave = nullptr;

    // Group 1, exactly one down; the buttons' ids are their TToolId.
    QButtonGroup* ToolGroup = nullptr;
    QToolButton* sbSelect = nullptr;
    QToolButton* sbDraw = nullptr;
    QToolButton* sbBrush = nullptr;
    QToolButton* sbFill = nullptr;
    QToolButton* sbBase = nullptr;
    QToolButton* sbStart = nullptr;
    QToolButton* sbPill = nullptr;

    // Group 2, the terrain palette, exactly one down; a button's id is the TPaintChoice it paints.
    QButtonGroup* TerrainGroup = nullptr;
    QToolButton* sbBuilding = nullptr;
    QToolButton* sbRiver = nullptr;
    QToolButton* sbSwamp = nullptr;
    QToolButton* sbRoad = nullptr;
    QToolButton* sbForest = nullptr;
    QToolButton* sbRubble = nullptr;
    QToolButton* sbGrass = nullptr;
    QToolButton* sbDamage = nullptr;
    QToolButton* sbBoat = nullptr;
    QToolButton* sbMine = nullptr;
    QToolButton* sbDeepSea = nullptr;

    QToolButton* sbFlipX = nullptr;
    QToolButton* sbFlipY = nullptr;
    QToolButton* sbRotateACW = nullptr;
    QToolButton* sbRotateCW = nullptr;

    std::array<QToolButton*, 11> TerrainButtons() const
    {
        return {sbBuilding, sbRiver, sbSwamp, sbRoad, sbForest, sbRubble, sbGrass, sbDamage, sbBoat, sbMine, sbDeepSea};
    }
};

// Builds the strip as a child of parent with Select and Building down.
TToolStrip BuildToolStrip(QWidget* parent);
