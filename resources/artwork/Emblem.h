#pragma once

#include <QImage>

// 32 x 32: a tank seen from above, black on a transparent ground.
QImage DrawEmblem();
