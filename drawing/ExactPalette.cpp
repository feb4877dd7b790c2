#include "ExactPalette.h"

namespace {

constexpr int16_t EmptySlot = -1;

} // namespace

TExactPalette::TExactPalette() { FSlotIndices.fill(EmptySlot); }

uint32_t TExactPalette::SlotOf(QRgb colour)
{
    // Fibonacci hashing spreads colours that differ in one channel only.
    return (colour * 2654435769u) >> (32 - SlotBits);
}

int TExactPalette::IndexOf(QRgb colour)
{
    for (uint32_t slot = SlotOf(colour);; slot = (slot + 1) % Slots) {
        if (FSlotIndices[slot] == EmptySlot) {
            if (FColours.size() == MaxColours)
                return -1;
            FSlotColours[slot] = colour;
            FSlotIndices[slot] = static_cast<int16_t>(FColours.size());
            FColours.append(colour);
            return FSlotIndices[slot];
        }
        if (FSlotColours[slot] == colour)
            return FSlotIndices[slot];
    }
}

bool TExactPalette::Index(const QRgb* pixels, int count, uchar* indices)
{
    for (int i = 0; i < count; ++i) {
        // Nearly every pixel is found in its first slot. An empty slot holds
        // 0, which no RGB32 pixel is: their alpha is always 0xff.
        const uint32_t slot = SlotOf(pixels[i]);
        int index = FSlotIndices[slot];
        if (FSlotColours[slot] != pixels[i]) {
            index = IndexOf(pixels[i]);
            if (index < 0)
                return false;
        }
        indices[i] = static_cast<uchar>(index);
    }
    return true;
}
