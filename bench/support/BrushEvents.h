#pragma once

#include <cstddef>
#include <vector>

#include <benchmark/benchmark.h>

#include "EditResult.h"
#include "Map.h"

// The pointer zig-zags from edge to edge, one row band further down each event, so every
// event paints a line across the whole editable area.
inline std::vector<TCell> ZigZagEvents()
{
    std::vector<TCell> events;
    for (int y = EditableMin; y <= EditableMax; y += 8)
        events.push_back(CellAt(events.size() % 2 ? EditableMax : EditableMin, y));
    return events;
}

// Adds the time per event of a stroke of that many events.
inline void ReportPerEvent(benchmark::State& state, size_t events)
{
    state.counters["per_event"] = benchmark::Counter(static_cast<double>(events),
                                                     benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
}
