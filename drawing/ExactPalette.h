#pragma once

#include <QList>
#include <QRgb>

#include <array>
#include <cstdint>

// Numbers the colours of a picture in the order they first appear, up to
// 256 of them: the colour table of an 8-bit picture that holds every pixel
// exactly.
class TExactPalette {
public:
    TExactPalette();

    // The indices of count pixels of an RGB32 picture, put in indices. False
    // once the pixels need a 257th colour; indices are then incomplete.
    bool Index(const QRgb* pixels, int count, uchar* indices);

    // Every colour met so far, by index.
    const QList<QRgb>& Colours() const { return FColours; }

private:
    static constexpr int MaxColours = 256;
    // An open-addressed table at most a quarter full, so a colour is nearly
    // always found in its first slot.
    static constexpr int SlotBits = 10;
    static constexpr int Slots = 1 << SlotBits;

    static uint32_t SlotOf(QRgb colour);
    int IndexOf(QRgb colour);

    std::array<QRgb, Slots> FSlotColours{};
    std::array<int16_t, Slots> FSlotIndices;
    QList<QRgb> FColours;
};
