#pragma once

#include <QImage>

// 640 x 253: a stretch of coast laid out in map tiles, with room below for the
// About box's labels over open sea.
QImage DrawBanner(const QImage& tileSheet);
