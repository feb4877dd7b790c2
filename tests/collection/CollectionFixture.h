#pragma once

#include <filesystem>

#include <QString>

#include "Map.h"
#include "MapCard.h"
#include "ScratchFolder.h"

inline QString QPath(const std::filesystem::path& path)
{
    return QString::fromStdString(path.string());
}

// CleanMap with the pill count raised to pills and the land grown by land cells of Grass.
TMap MapWith(int pills, int land = 0);

void SaveMap(TMap map, const std::filesystem::path& path);

// A read card with the facts given, for orders and filters.
TMapCard ReadCard(const QString& name, const TMapSummary& facts, qint64 modified = 0);
