/*
 * Prints map findings as plain lines or as JSON, and holds the loop that loads the named maps and
 * turns their outcomes into one exit status. RunCheck hands RunOverMapFiles a lambda; the loop
 * loads each file and calls it, and the lambda runs CheckMap, picks the printer and answers
 * whether the findings matter for the status. File names, codes and messages reach JSON through
 * JsonString, which checks them with Utf8SequenceLength and escapes ASCII with PutEscaped.
 */
#include "CheckCommand.h"

#include <cstdio>

#include "Commands.h"

namespace {

// The length of the well-formed UTF-8 sequence that starts at text[i] (a byte of 0x80 or
// more), or 0: overlong forms, surrogates and code points beyond U+10FFFF are not.
size_t Utf8SequenceLength(std::string_view text, size_t i)
{
    const auto lead = static_cast<unsigned char>(text[i]);
    size_t length;
    uint32_t code;
    // The lead byte fixes the length and gives the top bits of the code point. C0 and C1 could
    // only begin overlong forms, and bytes above F4 only code points beyond U+10FFFF, so they are
    // refused here.
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2, code = lead & 0x1F;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3, code = lead & 0x0F;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4, code = lead & 0x07;
    else
        return 0;
    // i lies inside the text, so the subtraction cannot wrap, and the loop below never reads past
    // the end.
    if (text.size() - i < length)
        return 0;
    for (size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80)
            return 0;
        // Each continuation byte adds six bits: C3 A9 gives 3, then 3 << 6 | 0x29 = 0xE9.
        code = code << 6 | (next & 0x3F);
    }
    // The smallest code point that needs this length. E0 80 AF passes the byte tests but yields
    // 0x2F, below 0x800, so it is refused as overlong.
    const uint32_t least = length == 3 ? 0x800 : length == 4 ? 0x10000 : 0x80;
    if (code < least || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
        return 0;
    return length;
}

// Takes a single ASCII byte; JsonString copies longer sequences itself.
void PutEscaped(std::string& json, unsigned char c)
{
    switch (c) {
    case '"':
        json += "\\\"";
        return;
    case '\\':
        json += "\\\\";
        return;
    case '\n':
        json += "\\n";
        return;
    case '\r':
        json += "\\r";
        return;
    case '\t':
        json += "\\t";
        return;
    }
    if (c < 0x20) {
        char escape[8];
        std::snprintf(escape, sizeof escape, "\\u%04x", c);
        json += escape;
    } else {
        json += static_cast<char>(c);
    }
}

} // namespace

bool HasErrorOrWarning(const std::vector<TFinding>& findings)
{
    for (const TFinding& finding : findings)
        if (finding.Severity != TSeverity::Note)
            return true;
    return false;
}

std::string JsonString(std::string_view text)
{
    std::string json = "\"";
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            PutEscaped(json, c);
            ++i;
        } else if (const size_t length = Utf8SequenceLength(text, i)) {
            json.append(text.substr(i, length));
            i += length;
        } else {
            json += "\\ufffd";
            ++i;
        }
    }
    json += '"';
    return json;
}

void PrintFindingLines(std::ostream& out, const std::string& fileName, const std::vector<TFinding>& findings)
{
    for (const TFinding& finding : findings) {
        out << fileName << ':';
        if (finding.Cell)
            out << finding.Cell->X << ',' << finding.Cell->Y << ':';
        out << ' ' << SeverityName(finding.Severity) << ": " << finding.Text << '\n';
    }
}

void PrintFindingsJson(std::ostream& out, const std::string& fileName, const std::vector<TFinding>& findings)
{
    out << "{\"file\":" + JsonString(fileName) + ",\"findings\":" + FindingsJson(findings) + "}\n";
}

std::string FindingsJson(const std::vector<TFinding>& findings)
{
    std::string json = "[";
    for (size_t i = 0; i < findings.size(); ++i) {
        const TFinding& finding = findings[i];
        if (i > 0)
            json += ',';
        const std::string x = finding.Cell ? std::to_string(finding.Cell->X) : "null";
        const std::string y = finding.Cell ? std::to_string(finding.Cell->Y) : "null";
        json += "{\"severity\":" + JsonString(SeverityName(finding.Severity)) + ",\"x\":" + x + ",\"y\":" + y +
                ",\"code\":" + JsonString(finding.Code) + ",\"text\":" + JsonString(finding.Text) + '}';
    }
    json += ']';
    return json;
}

void PrintLoadFailureJson(std::ostream& out, const std::string& fileName, const std::string& message)
{
    out << "{\"file\":" << JsonString(fileName) << ",\"error\":" << JsonString(message) << "}\n";
}

int RunOverMapFiles(const TParsedArgs& args, std::ostream& out, std::ostream& err,
                    const std::function<bool(const std::string& file, const TMap& map, bool json)>& report)
{
    const bool json = args.Has("--json");
    bool loadFailed = false, found = false;
    // One map serves all the files, so report must be done with it when it returns.
    TMap map;
    for (const std::string& file : args.Files) {
        try {
            map.LoadFromFile(file);
        } catch (const EMapError& error) {
            ReportFileFailure(err, file, error.what());
            if (json)
                PrintLoadFailureJson(out, file, error.what());
            loadFailed = true;
            continue;
        }
        // The call stands left of || so that report still runs, and prints, for files after the
        // first one with findings.
        found = report(file, map, json) || found;
    }
    // A failed load outranks findings: one unreadable file and one with errors give 1, not 3.
    return loadFailed ? ExitFileFailed : found ? ExitFindings : 0;
}

int RunCheck(const TParsedArgs& args, std::ostream& out, std::ostream& err)
{
    return RunOverMapFiles(args, out, err, [&out](const std::string& file, const TMap& map, bool json) {
        const std::vector<TFinding> findings = CheckMap(map);
        if (json)
            PrintFindingsJson(out, file, findings);
        else
            PrintFindingLines(out, file, findings);
        return HasErrorOrWarning(findings);
    });
}
