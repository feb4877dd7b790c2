/*
 * Turns a map into a sorted list of sentences about what is wrong or doubtful in it. CheckMap
 * passes one TFindings collector through the checks of version, object lists, shared cells and
 * border terrain, then adds the balance warnings. The map is only read and no check uses another's
 * result, so their order shows only among findings equal in severity and cell. Sorting comes once,
 * at the end, and uses up the collector.
 */
#include "MapCheck.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "Balance.h"
#include "ObjectRules.h"

namespace {

constexpr int LastColumn = MapSize - 1;

// The pieces in one string, allocated once: every finding's sentence is built on every check.
std::string Concat(std::initializer_list<std::string_view> pieces)
{
    size_t length = 0;
    // The pieces are views, some of them into std::to_string temporaries. Those live until the
    // caller's full expression ends, by which time the text has been copied.
    for (std::string_view piece : pieces)
        length += piece.size();
    std::string text;
    text.reserve(length);
    for (std::string_view piece : pieces)
        text += piece;
    return text;
}

// "a", "a and b", "a, b and c".
std::string JoinedList(const std::vector<std::string>& parts)
{
    std::string text;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0)
            text += i + 1 == parts.size() ? " and " : ", ";
        text += parts[i];
    }
    return text;
}

// Collects findings in the order they are reported. A code is kept as a view, not copied, so
// callers must pass text that outlives the result, such as a string literal.
class TFindings {
public:
    void Add(TSeverity severity, std::string_view code, std::string text)
    {
        List.push_back({severity, std::nullopt, code, std::move(text)});
    }
    void AddAt(TSeverity severity, int x, int y, std::string_view code, std::string text)
    {
        List.push_back({severity, TFindingCell{x, y}, code, std::move(text)});
    }

    // Sorts keys rather than the findings themselves, which then move once. The index in
    // the key's low half keeps the findings of one cell in the order they were found.
    std::vector<TFinding> Sorted() &&
    {
        // The index also makes every key unique, so std::sort, which is not stable, can give only
        // one order. Each index occurs once, so each finding is moved from exactly once.
        std::vector<uint64_t> keys(List.size());
        for (size_t i = 0; i < List.size(); ++i)
            keys[i] = uint64_t(OrderOf(List[i])) << 32 | i;
        std::sort(keys.begin(), keys.end());
        std::vector<TFinding> sorted;
        sorted.reserve(List.size());
        for (uint64_t key : keys)
            sorted.push_back(std::move(List[key & 0xFFFFFFFF]));
        return sorted;
    }

private:
    // Severity, then the findings without a cell, then Y and X.
    static uint32_t OrderOf(const TFinding& finding)
    {
        // X fills bits 0 to 7, Y bits 8 to 15, bit 16 says that there is a cell, and severity lies
        // above. A warning (1) at X 20, Y 3 gives 131072 + 65536 + 768 + 20 = 197396. This relies
        // on coordinates of 0 to 255 and on TSeverity listing the gravest value first.
        const uint32_t severity = static_cast<uint32_t>(finding.Severity) << 17;
        if (!finding.Cell)
            return severity;
        return severity | 1u << 16 | uint32_t(finding.Cell->Y) << 8 | uint32_t(finding.Cell->X);
    }

    std::vector<TFinding> List;
};

// What tells the three kinds of object apart; every record begins with X, Y.
struct TKind {
    const char* Name;
    const char* Plural;
    bool (*Carries)(uint8_t terrain);
    // The kinds below fill these by position, so a changed order here must be repeated there; a
    // mismatch would still compile and report under the wrong code.
    std::string_view TooManyCode, OwnerCode, RangeCode, TerrainCode, InBandCode, NoneCode;
};

const TKind PillKind = {"pill", "pills", CarriesPillOrBase,
                        "too-many-pills", "pill-owner", "pill-out-of-range", "pill-terrain", "pill-in-band", "no-pills"};
const TKind BaseKind = {"base", "bases", CarriesPillOrBase,
                        "too-many-bases", "base-owner", "base-out-of-range", "base-terrain", "base-in-band", "no-bases"};
// Starts have no owner.
const TKind StartKind = {"start position", "start positions", CarriesStart,
                         "too-many-starts", "", "start-out-of-range", "start-terrain", "start-in-band", "no-starts"};

void CheckCount(const TKind& kind, int count, TFindings& findings)
{
    if (count > MaxObjectsPerKind)
        findings.Add(TSeverity::Error, kind.TooManyCode,
                     Concat({"The map holds ", std::to_string(count), " ", kind.Plural, ", more than the ",
                             std::to_string(MaxObjectsPerKind),
                             " the game keeps: it then keeps none of them and reads their records as terrain."}));
    if (count == 0)
        findings.Add(TSeverity::Note, kind.NoneCode, Concat({"The map has no ", kind.Plural, "."}));
}

void CheckOwner(const TKind& kind, int x, int y, uint8_t owner, TFindings& findings)
{
    // Owners below PlayerOwners pass, and so does NeutralOwner; any other byte is reported.
    if (owner >= PlayerOwners && owner != NeutralOwner)
        findings.AddAt(TSeverity::Warning, x, y, kind.OwnerCode,
                       Concat({"The game reads this ", kind.Name, "'s owner ", std::to_string(owner),
                               " as neutral; it keeps only owners 0 to ", std::to_string(PlayerOwners - 1), " and ",
                               std::to_string(NeutralOwner), "."}));
}

// Values the object's property dialog would refuse, named with the most it allows.
void CheckRange(const TKind& kind, int x, int y, std::initializer_list<std::pair<const char*, uint8_t>> values,
                int most, TFindings& findings)
{
    // All values that are too high go into one finding, so an object gives at most one of this
    // code. With a most of 90, armour 95 and shells 120 read "armour 95 and shells 120 lie above
    // 90". A value equal to the limit passes, and bytes need no lower check.
    std::vector<std::string> above;
    for (const auto& [field, value] : values)
        if (value > most)
            above.push_back(Concat({field, " ", std::to_string(value)}));
    if (above.empty())
        return;
    findings.AddAt(TSeverity::Warning, x, y, kind.RangeCode,
                   Concat({"This ", kind.Name, "'s ", JoinedList(above), above.size() == 1 ? " lies" : " lie",
                           " above ", std::to_string(most), ", the most its dialog allows."}));
}

void CheckPlace(const TMap& map, const TKind& kind, int x, int y, TFindings& findings)
{
    // The coordinates come from byte fields of a record, so they cannot leave the 256 x 256 grid.
    // The two tests below are independent: one object can give both findings.
    const uint8_t terrain = map.Cells[x][y];
    if (!kind.Carries(terrain))
        findings.AddAt(TSeverity::Warning, x, y, kind.TerrainCode,
                       Concat({"This ", kind.Name, " stands on ", TerrainName(terrain),
                               ", which does not carry it; the editor drops it once an edit changes the "
                               "terrain of its cell or moves it."}));
    if (!IsEditable(x, y))
        findings.AddAt(
            TSeverity::Warning, x, y, kind.InBandCode,
            Concat({"This ", kind.Name, " stands in the border band, which no click of the editor reaches."}));
}

void CheckPillValues(const TPillInfo& pill, TFindings& findings)
{
    CheckOwner(PillKind, pill.X, pill.Y, pill.Owner, findings);
    CheckRange(PillKind, pill.X, pill.Y, {{"armour", pill.Armour}}, MaxPillArmour, findings);
}

void CheckBaseValues(const TBaseInfo& base, TFindings& findings)
{
    CheckOwner(BaseKind, base.X, base.Y, base.Owner, findings);
    CheckRange(BaseKind, base.X, base.Y, {{"armour", base.Armour}, {"shells", base.Shells}, {"mines", base.Mines}},
               MaxBaseStock, findings);
}

void CheckStartValues(const TStartInfo& start, TFindings& findings)
{
    CheckRange(StartKind, start.X, start.Y, {{"direction", start.Direction}}, MaxDirection, findings);
}

// TRecord is deduced from checkValues, so the caller has to pair that function with the list that
// holds those records.
template <class TRecord>
void CheckObjects(const TMap& map, const TStaticList& list, const TKind& kind,
                  void (*checkValues)(const TRecord& record, TFindings& findings), TFindings& findings)
{
    // The count is the list's own, not the header's, which can lag behind until the map is saved.
    // A list that is too long is reported and its objects are still checked one by one.
    CheckCount(kind, list.Count(), findings);
    for (int i = 0; i < list.Count(); ++i) {
        const TRecord& record = list.Item<TRecord>(i);
        checkValues(record, findings);
        CheckPlace(map, kind, record.X, record.Y, findings);
    }
}

// "a pill and 2 bases stand on this cell; only the base is drawn": bases hide pills and
// starts, pills hide starts, and of one kind the first in its list is drawn.
std::string SharedCellText(const int (&counts)[3])
{
    // This order gives counts its meaning and must match the lists array in CheckSharedCells.
    const TKind* const kinds[] = {&PillKind, &BaseKind, &StartKind};
    std::vector<std::string> parts;
    for (int k = 0; k < 3; ++k)
        if (counts[k] == 1)
            parts.push_back(Concat({"a ", kinds[k]->Name}));
        else if (counts[k] > 1)
            parts.push_back(Concat({std::to_string(counts[k]), " ", kinds[k]->Plural}));
    // The counts {1, 2, 0} pick kind 1 and give "A pill and 2 bases stand on this cell; only the
    // first base is drawn." The fallback to starts holds because the caller passes at least two
    // objects.
    const int drawn = counts[1] > 0 ? 1 : counts[0] > 0 ? 0 : 2;
    std::string text = Concat({JoinedList(parts), " stand on this cell; only the ", counts[drawn] > 1 ? "first " : "",
                               kinds[drawn]->Name, " is drawn."});
    // A sentence that opens with a number needs no capital; a leading 'a' can only be the article.
    if (text[0] == 'a')
        text[0] = 'A';
    return text;
}

void CheckSharedCells(const TMap& map, TFindings& findings)
{
    // Y, X and the kind in one key, so the objects of one cell sort together.
    std::vector<uint32_t> keys;
    keys.reserve(map.Pills.Count() + map.Bases.Count() + map.Starts.Count());
    const TStaticList* const lists[] = {&map.Pills, &map.Bases, &map.Starts};
    for (uint32_t kind = 0; kind < 3; ++kind)
        for (int i = 0; i < lists[kind]->Count(); ++i) {
            const uint8_t* record = lists[kind]->Items(i);
            // Kind takes bits 0 and 1, X bits 2 to 9, Y the bits from 10 up. A base (1) at X 20, Y
            // 3 gives 3072 + 80 + 1 = 3153, and shifting out the kind leaves 788, the same for
            // every object on that cell.
            keys.push_back(uint32_t(record[1]) << 10 | uint32_t(record[0]) << 2 | kind);
        }
    std::sort(keys.begin(), keys.end());

    // Each pass takes one group of equal cells, from first up to but not including last. The key
    // at first matches itself, so last moves on by at least one and the loop ends.
    for (size_t first = 0; first < keys.size();) {
        int counts[3] = {};
        size_t last = first;
        for (; last < keys.size() && keys[last] >> 2 == keys[first] >> 2; ++last)
            ++counts[keys[last] & 3];
        if (last - first > 1)
            findings.AddAt(TSeverity::Warning, (keys[first] >> 2) & 0xFF, keys[first] >> 10, "shared-cell",
                           SharedCellText(counts));
        first = last;
    }
}

// Cells that are not Deep Sea, and the first of them by Y, then X.
struct TLand {
    int Count = 0;
    int FirstX = 0;
    // One past the last row, so the first land found always replaces it.
    int FirstY = MapSize;

    // Rows top to bottom (exclusive) of column x; columns come in increasing order.
    void Survey(const TMap& map, int x, int top, int bottom)
    {
        const uint8_t* column = map.Cells[x];
        int count = 0;
        for (int y = top; y < bottom; ++y)
            count += column[y] != DeepSea;
        // Leaving here ensures that the search below finds a cell and never returns the end of the
        // range.
        if (count == 0)
            return;
        Count += count;
        const int first = static_cast<int>(
            std::find_if(column + top, column + bottom, [](uint8_t code) { return code != DeepSea; }) - column);
        // Strictly less, so on equal rows the earlier column stays: land at X 5 and X 9 of row 7
        // reports X 5. This is why columns must come in increasing order.
        if (first < FirstY) {
            FirstY = first;
            FirstX = x;
        }
    }
};

// "This cell holds terrain ...", or "This cell and 3 more hold terrain ...".
void AddLand(const TLand& land, std::string_view code, std::string_view where, std::string_view rest,
             TFindings& findings)
{
    if (land.Count == 0)
        return;
    // The rest brings its own leading comma or space. A count of 4 reads "This cell and 3 more",
    // as the cell reported is one of the four.
    findings.AddAt(TSeverity::Warning, land.FirstX, land.FirstY, code,
                   land.Count == 1 ? Concat({"This cell of ", where, " holds terrain", rest})
                                   : Concat({"This cell and ", std::to_string(land.Count - 1), " more of ", where,
                                             " hold terrain", rest}));
}

// Column 255 lies in the band too, but its terrain gets a finding of its own: saving drops it.
void CheckBorderTerrain(const TMap& map, TFindings& findings)
{
    TLand band;
    for (int x = 0; x < LastColumn; ++x) {
        // Columns 0 to 9 and 246 to 254 lie in the band whole; the others add only rows 0 to 9 and
        // 246 to 255. No cell is surveyed twice, which keeps the count right.
        if (x < EditableMin || x > EditableMax) {
            band.Survey(map, x, 0, MapSize);
        } else {
            band.Survey(map, x, 0, EditableMin);
            band.Survey(map, x, EditableMax + 1, MapSize);
        }
    }
    AddLand(band, "terrain-in-band", "the border band", ", which no paint of the editor reaches.", findings);

    TLand lastColumn;
    // A run's end column is a byte and exclusive, so the highest end, 255, makes 254 the last
    // column that can be stored.
    lastColumn.Survey(map, LastColumn, 0, MapSize);
    AddLand(lastColumn, "terrain-in-column-255", "column 255", " that the file format cannot store; saving drops it.",
            findings);
}

} // namespace

const char* SeverityName(TSeverity severity)
{
    switch (severity) {
    case TSeverity::Error:
        return "error";
    case TSeverity::Warning:
        return "warning";
    case TSeverity::Note:
        // Leaves the switch for the return below, which also gives any value outside the enum a
        // name.
        break;
    }
    return "note";
}

std::vector<TFinding> CheckMap(const TMap& map)
{
    TFindings findings;
    // Loading checks the magic but takes any version byte, so other versions do get this far.
    if (map.Header.Version != 1)
        findings.Add(TSeverity::Error, "version",
                     Concat({"The map's version is ", std::to_string(map.Header.Version),
                             ", but the game loads only version 1 and refuses any other."}));
    CheckObjects(map, map.Pills, PillKind, CheckPillValues, findings);
    CheckObjects(map, map.Bases, BaseKind, CheckBaseValues, findings);
    CheckObjects(map, map.Starts, StartKind, CheckStartValues, findings);
    CheckSharedCells(map, findings);
    CheckBorderTerrain(map, findings);
    // Each balance finding must carry a cell, as it is read here without a test. The returned
    // vector lives until the loop ends, so its texts can be moved out.
    for (TFinding& finding : BalanceFindings(map))
        findings.AddAt(finding.Severity, finding.Cell->X, finding.Cell->Y, finding.Code, std::move(finding.Text));
    // Sorted can be called only on an rvalue, hence the move; it empties the findings, so nothing
    // may be added after it.
    return std::move(findings).Sorted();
}
