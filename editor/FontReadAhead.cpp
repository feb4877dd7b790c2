/*
 * Lists the font families on a pool thread; the destructor blocks until that is done.
 */
#include "FontReadAhead.h"

#include <QFontDatabase>
#include <QtConcurrent/QtConcurrentRun>

TFontReadAhead::TFontReadAhead() : FReading(QtConcurrent::run([] { QFontDatabase::families(); }))
{
}

TFontReadAhead::~TFontReadAhead()
{
    FReading.waitForFinished();
}
