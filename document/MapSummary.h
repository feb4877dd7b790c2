#pragma once

#include "Map.h"

// Where the land lies: every cell that is not Deep Sea.
struct TLandSurvey {
    int Cells = 0;
    int Left = MapSize, Top = MapSize, Right = -1, Bottom = -1;
};

TLandSurvey SurveyLand(const TMap& map);

// The plain facts a collection of maps is told apart by.
struct TMapSummary {
    int Pills = 0;
    int Bases = 0;
    int Starts = 0;
    int LandCells = 0;
    // The map check's findings by severity.
    int Errors = 0;
    int Warnings = 0;
    int Notes = 0;
};

TMapSummary SummarizeMap(const TMap& map);
