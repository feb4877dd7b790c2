#pragma once

#include "Map.h"
#include "Symmetry.h"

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
    // The mode the map keeps best, and the share of its land that keeps it.
    TSymmetryMode Symmetry = TSymmetryMode::Off;
    double SymmetryPercent = 0;

    // The map keeps its best mode to SymmetricPercent or more.
    bool Symmetric() const { return SymmetryPercent >= SymmetricPercent; }
    static constexpr double SymmetricPercent = 95;
};

TMapSummary SummarizeMap(const TMap& map);
