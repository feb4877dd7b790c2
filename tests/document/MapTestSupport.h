#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "Map.h"
#include "MapError.h"

using TBytes = std::vector<uint8_t>;

// The twelve header bytes of a map file.
TBytes FileHeader(uint8_t version, uint8_t pills, uint8_t bases, uint8_t starts);
extern const TBytes EndMarker;
TBytes Concat(std::initializer_list<TBytes> parts);

// A map holding something everywhere it can: Version 7, objects of every kind
// and mixed terrain, band included. Column 255 stays Deep Sea, which a file cannot hold.
TMap SampleMap();

// The message of the EMapError that action throws, or "" when it succeeds.
template <class TAction>
std::string ErrorOf(TAction action)
{
    try {
        action();
        return "";
    } catch (const EMapError& error) {
        return error.what();
    }
}

// The load's message, or "" when it succeeded.
inline std::string LoadError(TMap& map, const TBytes& bytes)
{
    return ErrorOf([&] { map.LoadFromBuffer(bytes.data(), bytes.size()); });
}
