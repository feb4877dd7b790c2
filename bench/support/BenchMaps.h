#pragma once

#include "Map.h"

// Pseudo-random terrain of every code but Deep Sea over the editable area and
// objectCount objects of each kind spread over it (pills of every Armour,
// starts of every Direction), so cells take every drawing path.
TMap MixedBenchMap(int objectCount = 16);

// A map the size of a published one: an island of about 5,000 cells of mixed land in
// the middle of the sea, with 16 pills, bases and starts on it. The seed varies it.
TMap IslandBenchMap(unsigned seed);
