#pragma once

#include "Map.h"

// Pseudo-random terrain of every code but Deep Sea over the editable area and
// objectCount objects of each kind spread over it (pills of every Armour,
// starts of every Direction), so cells take every drawing path.
TMap MixedBenchMap(int objectCount = 16);
