#include <algorithm>
#include <cstring>
#include <utility>

#include "Map.h"
#include "MapError.h"

namespace {

// The game's end marker. Bytes kept after it are never taken for runs.
constexpr uint8_t EndMarker[4] = {4, 0xFF, 0xFF, 0xFF};
constexpr int RunHeadSize = 4;
// The last column a run can state: EndX is a byte, so a run ends before 255.
constexpr int LastWritableColumn = 254;

[[noreturn]] void Invalid() { throw EMapError("Invalid bmap file"); }

class TNibbleReader {
public:
    TNibbleReader(const uint8_t* data, size_t bytes) : Data(data), Count(bytes * 2) {}
    bool Next(uint8_t& nibble)
    {
        if (Position == Count)
            return false;
        const uint8_t byte = Data[Position / 2];
        nibble = (Position % 2 == 0) ? byte >> 4 : byte & 0x0F;
        ++Position;
        return true;
    }

private:
    const uint8_t* Data;
    size_t Count;
    size_t Position = 0;
};

void SetCell(TMap& map, int x, int y, uint8_t code)
{
    if (x < MapSize)
        map.Cells[x][y] = code;
}

// Groups may run past EndX (applied whole, within the grid); a run whose data
// gives out stops at its last nibble.
void DecodeRun(TMap& map, int y, int startX, int endX, const uint8_t* data, size_t bytes)
{
    TNibbleReader nibbles(data, bytes);
    int x = startX;
    uint8_t code;
    while (x < endX && nibbles.Next(code)) {
        if (code <= 7) {
            for (int i = 0; i <= code; ++i) {
                uint8_t value;
                if (!nibbles.Next(value))
                    return;
                SetCell(map, x++, y, value);
            }
        } else {
            uint8_t value;
            if (!nibbles.Next(value))
                return;
            for (int i = 0; i < code - 6; ++i)
                SetCell(map, x++, y, value);
        }
    }
}

bool IsEndMarker(const uint8_t* head, const uint8_t* end)
{
    return end - head >= RunHeadSize && std::memcmp(head, EndMarker, RunHeadSize) == 0;
}

// Whether whole runs follow the head up to the end of the file or up to the end marker.
bool WholeRunsFollow(const uint8_t* head, const uint8_t* end)
{
    if (end - head < RunHeadSize)
        return false;
    const uint8_t* cursor = head + RunHeadSize;
    while (cursor != end && !IsEndMarker(cursor, end)) {
        if (end - cursor < RunHeadSize || cursor[0] < RunHeadSize || end - cursor < cursor[0])
            return false;
        cursor += cursor[0];
    }
    return true;
}

// Reads the runs from cursor on and returns where the terrain ended: the end of
// the file or the head that ends it. A head of Length below 4 ends it, and so
// does 04 FF FF FF. The game reads any other head of Length 4 as an empty run
// and goes on; a writer may also end its terrain with such a head and keep bytes
// of its own after it. So a Length-4 head is an empty run when whole runs follow
// it, and ends the terrain otherwise. After the first such check every later head
// lies on the checked runs, which keeps the reading one pass.
const uint8_t* ReadRuns(TMap& map, const uint8_t* cursor, const uint8_t* const end)
{
    bool checkedToTheEnd = false;
    while (cursor != end) {
        const size_t length = cursor[0];
        if (length < RunHeadSize)
            return cursor;
        if (length == RunHeadSize) {
            if (IsEndMarker(cursor, end))
                return cursor;
            if (!checkedToTheEnd && !WholeRunsFollow(cursor, end))
                return cursor;
            checkedToTheEnd = true;
        }
        if (static_cast<size_t>(end - cursor) < length)
            Invalid();
        DecodeRun(map, cursor[1], cursor[2], cursor[3], cursor + RunHeadSize, length - RunHeadSize);
        cursor += length;
    }
    return cursor;
}

void ReadList(TStaticList& list, int count, const uint8_t*& cursor, const uint8_t* end)
{
    const size_t bytes = static_cast<size_t>(count) * list.ItemSize();
    if (static_cast<size_t>(end - cursor) < bytes)
        Invalid();
    list.SetCount(count);
    if (bytes > 0)
        std::memcpy(list.List(), cursor, bytes);
    cursor += bytes;
}

class TNibbleWriter {
public:
    explicit TNibbleWriter(std::vector<uint8_t>& out) : Out(out) {}
    void Put(int nibble)
    {
        if (High)
            Out.push_back(static_cast<uint8_t>(nibble << 4));
        else
            Out.back() |= static_cast<uint8_t>(nibble);
        High = !High;
        ++Written;
    }
    size_t Count() const { return Written; }

private:
    std::vector<uint8_t>& Out;
    bool High = true;
    size_t Written = 0;
};

// Splits the count cells of one run into literal and repeat groups of at most eight cells.
void EncodeGroups(const uint8_t* cells, int count, TNibbleWriter& nibbles)
{
    int g = 0;
    while (g < count) {
        int w = std::min(g + 7, count - 1);
        bool repeat = false;
        if (w > g + 1) {
            repeat = cells[g] == cells[g + 1];
            for (int j = g + 1; j < w; ++j) {
                if ((cells[j] == cells[j + 1]) != repeat) {
                    w = j;
                    break;
                }
            }
        }
        if (repeat) {
            nibbles.Put(w - g + 7);
            nibbles.Put(cells[g]);
        } else {
            nibbles.Put(w - g);
            for (int j = g; j <= w; ++j)
                nibbles.Put(cells[j]);
        }
        g = w + 1;
    }
}

void EncodeRow(const TMap& map, int y, std::vector<uint8_t>& out)
{
    uint8_t row[MapSize];
    for (int x = 0; x < MapSize; ++x)
        row[x] = map.Cells[x][y];

    int x = 0;
    while (x <= LastWritableColumn) {
        if (row[x] == DeepSea) {
            ++x;
            continue;
        }
        int endX = x;
        while (endX <= LastWritableColumn && row[endX] != DeepSea)
            ++endX;

        const size_t head = out.size();
        out.insert(out.end(), {0, static_cast<uint8_t>(y), static_cast<uint8_t>(x),
                               static_cast<uint8_t>(endX)});
        TNibbleWriter nibbles(out);
        EncodeGroups(row + x, endX - x, nibbles);
        out[head] = static_cast<uint8_t>((nibbles.Count() + 1) / 2 + RunHeadSize);
        x = endX + 1;
    }
}

} // namespace

void TMap::LoadFromBuffer(const uint8_t* data, size_t size)
{
    if (size < sizeof(TMapHeader) || std::memcmp(data, "BMAPBOLO", 8) != 0)
        Invalid();

    TMap loaded;
    std::memcpy(&loaded.Header, data, sizeof(TMapHeader));
    const uint8_t* cursor = data + sizeof(TMapHeader);
    const uint8_t* const end = data + size;
    ReadList(loaded.Pills, loaded.Header.NumPills, cursor, end);
    ReadList(loaded.Bases, loaded.Header.NumBases, cursor, end);
    ReadList(loaded.Starts, loaded.Header.NumStarts, cursor, end);

    // A file may stop where a run head would begin, or inside the end marker:
    // then it has no trailer.
    const uint8_t* const marker = ReadRuns(loaded, cursor, end);
    if (end - marker > RunHeadSize)
        loaded.Trailer.assign(marker + RunHeadSize, end);

    *this = std::move(loaded);
}

std::vector<uint8_t> TMap::SaveToBuffer()
{
    Header.NumPills = static_cast<uint8_t>(Pills.Count());
    Header.NumBases = static_cast<uint8_t>(Bases.Count());
    Header.NumStarts = static_cast<uint8_t>(Starts.Count());

    std::vector<uint8_t> out;
    out.reserve(4096);
    const auto append = [&out](const void* bytes, size_t count) {
        const auto* first = static_cast<const uint8_t*>(bytes);
        out.insert(out.end(), first, first + count);
    };
    append(&Header, sizeof Header);
    append(Pills.List(), Header.NumPills * sizeof(TPillInfo));
    append(Bases.List(), Header.NumBases * sizeof(TBaseInfo));
    append(Starts.List(), Header.NumStarts * sizeof(TStartInfo));
    for (int y = 0; y < MapSize; ++y)
        EncodeRow(*this, y, out);
    append(EndMarker, sizeof EndMarker);
    append(Trailer.data(), Trailer.size());
    return out;
}
