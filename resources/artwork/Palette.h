/*
 * Names the drawing code's shared colours as compile-time constants, grouped by what they paint.
 * The per-pixel functions return them directly. qRgb gives each full alpha, which the icon painter
 * relies on to tell a painted sample from a clear one.
 */
#pragma once

#include <QRgb>

// The colours the tiles share, so that neighbouring families agree where they meet.
namespace Palette {

// The mine mask is ANDed and the mine picture ORed over a cell, so black must be all zeros and
// white all ones in the colour bits. Grass red 78 AND 255 OR 0 stays 78; other values could tint
// the cell around the mark.
constexpr QRgb Black = qRgb(0, 0, 0);
constexpr QRgb White = qRgb(255, 255, 255);
constexpr QRgb MineYellow = qRgb(255, 255, 0);

constexpr QRgb Grass = qRgb(78, 146, 58);
constexpr QRgb GrassLight = qRgb(102, 168, 70);
constexpr QRgb GrassDark = qRgb(58, 120, 46);
// Falls on the grass below and to the right of buildings and rims the app icon. Being darker than
// GrassDark, it still shows at the icon's foot, where the grass is darkest.
constexpr QRgb GrassShadow = qRgb(44, 94, 38);

constexpr QRgb Mud = qRgb(150, 118, 72);
constexpr QRgb MudDark = qRgb(108, 84, 52);
constexpr QRgb Foam = qRgb(226, 238, 250);

constexpr QRgb RiverWater = qRgb(46, 104, 204);
constexpr QRgb RiverRipple = qRgb(96, 150, 232);
// The open sea is a light teal: well apart from the river's blue, and light
// enough that a start's pure blue arrow stands out on it.
constexpr QRgb DeepSea = qRgb(40, 150, 160);
constexpr QRgb DeepSeaWave = qRgb(80, 180, 190);
constexpr QRgb Surf = qRgb(140, 210, 214);

constexpr QRgb Asphalt = qRgb(92, 92, 98);
constexpr QRgb Kerb = qRgb(176, 176, 166);
constexpr QRgb RoadLine = qRgb(234, 230, 206);
constexpr QRgb Railing = qRgb(234, 230, 206);
constexpr QRgb RailingPost = qRgb(30, 30, 34);
constexpr QRgb Plank = qRgb(164, 112, 60);
constexpr QRgb PlankGap = qRgb(96, 62, 32);

constexpr QRgb Brick = qRgb(170, 86, 54);
constexpr QRgb Mortar = qRgb(126, 62, 42);
constexpr QRgb WallLight = qRgb(214, 138, 96);
constexpr QRgb WallDark = qRgb(86, 40, 28);
constexpr QRgb Soot = qRgb(52, 44, 40);

constexpr QRgb Canopy = qRgb(34, 110, 40);
constexpr QRgb CanopyLight = qRgb(66, 146, 56);
constexpr QRgb CanopyDark = qRgb(20, 78, 30);
constexpr QRgb ForestFloor = qRgb(14, 52, 22);

constexpr QRgb Marsh = qRgb(104, 118, 62);
constexpr QRgb MarshDark = qRgb(84, 98, 52);
constexpr QRgb MarshPool = qRgb(56, 84, 82);
constexpr QRgb MarshPoolLight = qRgb(92, 124, 118);
constexpr QRgb Reed = qRgb(170, 170, 84);

constexpr QRgb Earth = qRgb(124, 96, 62);
constexpr QRgb EarthDark = qRgb(72, 54, 36);
constexpr QRgb Stone = qRgb(156, 154, 146);
constexpr QRgb StoneLight = qRgb(200, 198, 190);
constexpr QRgb StoneDark = qRgb(92, 90, 86);

constexpr QRgb Concrete = qRgb(182, 182, 172);
constexpr QRgb ConcreteDark = qRgb(112, 112, 106);
constexpr QRgb BaseFrame = qRgb(30, 30, 34);
constexpr QRgb BaseLamp = qRgb(255, 230, 0);
constexpr QRgb BaseLampShade = qRgb(166, 140, 0);
constexpr QRgb BaseCore = qRgb(214, 76, 44);
constexpr QRgb Hull = qRgb(132, 84, 44);
constexpr QRgb Deck = qRgb(196, 148, 90);

// Replaces PillRim on a pill whose armour is 0.
constexpr QRgb PillFaint = qRgb(150, 176, 140);
constexpr QRgb PillRim = qRgb(30, 30, 34);
// Equal to BaseCore but separate, so either can change without the other.
constexpr QRgb PillArmour = qRgb(214, 76, 44);
constexpr QRgb PillArmourLight = qRgb(246, 140, 92);

} // namespace Palette
