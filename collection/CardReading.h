#pragma once

#include <QList>
#include <QStringList>

#include "MapCard.h"

class TCardCache;

// The cards of the files, read on as many threads as the machine runs, in the order of the files.
QList<TMapCard> ReadMapCards(const QStringList& files, const TCardCache* cache = nullptr);
