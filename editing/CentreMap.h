#pragma once

#include "EditResult.h"

class TMap;

// The smallest box holding every cell that is not Deep Sea and every object's position.
// Empty: MinX = MinY = 256, MaxX = MaxY = -1.
struct TContentBounds {
    int MinX = 256;
    int MinY = 256;
    int MaxX = -1;
    int MaxY = -1;

    bool IsEmpty() const { return MaxX < MinX || MaxY < MinY; }
    bool operator==(const TContentBounds& other) const
    {
        return MinX == other.MinX && MinY == other.MinY && MaxX == other.MaxX && MaxY == other.MaxY;
    }
};

TContentBounds ContentBounds(const TMap& map);
// The same for the editable area alone: what lies in the band is left out.
TContentBounds EditableContentBounds(const TMap& map);

// Moves terrain and objects together so that the middle of the content lies on cell 127
// both ways. When anything moved, the whole view needs repainting.
TEditResult CentreMap(TMap& map);
