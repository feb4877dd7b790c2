#pragma once

#include <cstdint>

// A built-in picture's bytes: this header, then its rows as QImage holds
// them in that format, bytesPerLine each.
struct TPictureHeader {
    uint32_t Width;
    uint32_t Height;
    uint32_t Format; // a QImage::Format
};
