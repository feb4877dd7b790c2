#pragma once

#include <functional>
#include <string>

#include "EditResult.h"
#include "Map.h"

// How many objects of each kind an edit removed because their terrain cannot carry them.
struct TRemovedObjects {
    int Pills = 0;
    int Bases = 0;
    int Starts = 0;

    int Total() const { return Pills + Bases + Starts; }
    TRemovedObjects& operator+=(const TRemovedObjects& other)
    {
        Pills += other.Pills;
        Bases += other.Bases;
        Starts += other.Starts;
        return *this;
    }
};

// "2 bases removed: their terrain cannot carry them"; empty when nothing was removed.
std::string RemovedObjectsNote(const TRemovedObjects& removed);

using TMapCommand = std::function<TEditResult(TMap& map)>;

// Runs command and, when it asks for the object check, removes the pills, bases and
// starts it left on terrain that cannot carry them, keeping the order of the others.
// Only objects the edit touched are checked: those on a cell whose terrain it changed,
// and those on a cell that held no object of their kind before (moved or placed). Any
// other object stays as the file brought it, carried or not. The removed objects' cells
// join the result's ObjectCells and their counts are added to removed.
TEditResult RunWithObjectRule(TMap& map, const TMapCommand& command, TRemovedObjects& removed);
