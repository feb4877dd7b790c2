/*
 * Prints the balance report of map files as a text table or as JSON. RunBalance gives
 * RunOverMapFiles a callback that makes the report once, prints it in the form asked for and
 * returns whether its findings hold an error or a warning. Headings, start rows, spread rows and
 * JSON keys all walk the figures by index from 0 to BalanceFigureCount, which keeps columns and
 * values in step. The table is gathered as rows before printing, since a column's width depends on
 * all of them.
 */
#include <algorithm>
#include <cstdio>

#include "Balance.h"
#include "CheckCommand.h"
#include "Commands.h"

namespace {

using TRow = std::vector<std::string>;

std::string CellText(const std::optional<TFindingCell>& cell)
{
    return cell ? "(" + std::to_string(cell->X) + ", " + std::to_string(cell->Y) + ")" : "none";
}

// The columns after the first: the nearest base's cell, then the figures in order.
TRow Headings()
{
    // Two columns come before the figures here, in StartRow and in SpreadRow; a column added to
    // one has to be added to all three.
    TRow row{"Start", "Nearest base"};
    for (int figure = 0; figure < BalanceFigureCount; ++figure)
        row.push_back(BalanceFigureName(TBalanceFigure(figure)).Heading);
    return row;
}

TRow StartRow(const TStartBalance& start)
{
    TRow row{CellText(TFindingCell{start.X, start.Y}), CellText(start.NearestBase)};
    for (int figure = 0; figure < BalanceFigureCount; ++figure)
        row.push_back(BalanceFigureText(TBalanceFigure(figure), start.Figures[figure]));
    return row;
}

// "lowest", "median" or "highest" of every figure.
TRow SpreadRow(const TBalanceReport& report, const char* name, double TBalanceSpread::*value)
{
    TRow row{name, ""};
    for (int figure = 0; figure < BalanceFigureCount; ++figure) {
        // A figure without a spread is passed on as an empty value, so BalanceFigureText words it
        // as it does a figure that a start lacks.
        const std::optional<TBalanceSpread>& spread = report.Spread[figure];
        row.push_back(BalanceFigureText(TBalanceFigure(figure),
                                        spread ? std::optional<double>((*spread).*value) : std::nullopt));
    }
    return row;
}

void PrintTable(std::ostream& out, const std::vector<TRow>& rows)
{
    // Sized by the first row, so there must be at least one row and none may be longer than the
    // first. PrintText puts the headings there.
    std::vector<size_t> widths(rows[0].size());
    for (const TRow& row : rows)
        for (size_t i = 0; i < row.size(); ++i)
            widths[i] = std::max(widths[i], row[i].size());
    for (const TRow& row : rows) {
        std::string line;
        // Pads each cell but the last to its column's width and two spaces more, so lines do not
        // end in padding. In a column 12 wide, "none" is followed by 12 + 2 - 4 = 10 spaces. The
        // width is at least the cell's size, so the unsigned subtraction cannot wrap.
        for (size_t i = 0; i < row.size(); ++i)
            line += i + 1 < row.size() ? row[i] + std::string(widths[i] + 2 - row[i].size(), ' ') : row[i];
        out << line << '\n';
    }
}

void PrintText(std::ostream& out, const std::string& file, const TBalanceReport& report)
{
    out << file << ":\n";
    std::vector<TRow> rows{Headings()};
    for (const TStartBalance& start : report.Starts)
        rows.push_back(StartRow(start));
    rows.push_back(SpreadRow(report, "lowest", &TBalanceSpread::Lowest));
    rows.push_back(SpreadRow(report, "median", &TBalanceSpread::Median));
    rows.push_back(SpreadRow(report, "highest", &TBalanceSpread::Highest));
    PrintTable(out, rows);
    PrintFindingLines(out, file, report.Findings);
}

std::string JsonNumber(const std::optional<double>& value)
{
    // A missing figure becomes null, which a reader can tell from a real 0.
    if (!value)
        return "null";
    char text[32];
    // Seven significant digits without trailing zeros: 12.5 stays 12.5 and 1234567.8 becomes
    // 1234568. Sign, point and exponent included, this fits well within 32 characters.
    std::snprintf(text, sizeof text, "%.7g", *value);
    return text;
}

std::string JsonCell(const std::optional<TFindingCell>& cell)
{
    return cell ? "{\"x\":" + std::to_string(cell->X) + ",\"y\":" + std::to_string(cell->Y) + "}" : "null";
}

// {"file":...,"starts":[{"x":...,"y":...,"nearest_base":{"x":...,"y":...},"landfall":...,...}],
//  "spread":{"landfall":{"lowest":...,"median":...,"highest":...},...},"findings":[...]}
void PrintJson(std::ostream& out, const std::string& file, const TBalanceReport& report)
{
    std::string json = "{\"file\":" + JsonString(file) + ",\"starts\":[";
    for (size_t i = 0; i < report.Starts.size(); ++i) {
        const TStartBalance& start = report.Starts[i];
        json += (i > 0 ? ",{\"x\":" : "{\"x\":") + std::to_string(start.X) + ",\"y\":" + std::to_string(start.Y) +
                ",\"nearest_base\":" + JsonCell(start.NearestBase);
        // The nearest base is written before the figures even when it is null, so every figure's
        // key can begin with a comma. In the spread below, the first key has nothing before it and
        // goes without.
        for (int figure = 0; figure < BalanceFigureCount; ++figure)
            json += ",\"" + std::string(BalanceFigureName(TBalanceFigure(figure)).Key) +
                    "\":" + JsonNumber(start.Figures[figure]);
        json += '}';
    }
    json += "],\"spread\":{";
    for (int figure = 0; figure < BalanceFigureCount; ++figure) {
        const std::optional<TBalanceSpread>& spread = report.Spread[figure];
        json += (figure > 0 ? ",\"" : "\"") + std::string(BalanceFigureName(TBalanceFigure(figure)).Key) + "\":";
        // A figure without a spread is null as a whole, not an object of three nulls.
        json += spread ? "{\"lowest\":" + JsonNumber(spread->Lowest) + ",\"median\":" + JsonNumber(spread->Median) +
                             ",\"highest\":" + JsonNumber(spread->Highest) + '}'
                       : std::string("null");
    }
    // Each file's report is a complete object that ends its own line; nothing here joins it to
    // another file's.
    json += "},\"findings\":" + FindingsJson(report.Findings) + "}\n";
    out << json;
}

} // namespace

int RunBalance(const TParsedArgs& args, std::ostream& out, std::ostream& err)
{
    return RunOverMapFiles(args, out, err, [&out](const std::string& file, const TMap& map, bool json) {
        const TBalanceReport report = BalanceReport(map);
        if (json)
            PrintJson(out, file, report);
        else
            PrintText(out, file, report);
        // The findings alone decide the result, so it is the same for text and JSON.
        return HasErrorOrWarning(report.Findings);
    });
}
