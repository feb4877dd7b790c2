#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "CommandLine.h"
#include "MapCheck.h"

// The status of check and balance when some file has an error or a warning (notes alone
// give 0).
constexpr int ExitFindings = 3;

bool HasErrorOrWarning(const std::vector<TFinding>& findings);

// Loads each file in turn and hands it to report, which prints what it finds and returns
// whether that holds an error or a warning. A file that fails to load is named on err
// (and with --json gets its failure object) and the others go on. The status: 1 when a
// file failed to load, else ExitFindings when report found something, else 0.
int RunOverMapFiles(const TParsedArgs& args, std::ostream& out, std::ostream& err,
                    const std::function<bool(const std::string& file, const TMap& map, bool json)>& report);

// One line per finding: "FILE:X,Y: severity: sentence", without "X,Y: " when no cell applies.
void PrintFindingLines(std::ostream& out, const std::string& fileName, const std::vector<TFinding>& findings);

// One JSON object on one line: {"file":...,"findings":[{"severity":...,"x":...,"y":...,"code":...,"text":...}]},
// x and y null when no cell applies.
void PrintFindingsJson(std::ostream& out, const std::string& fileName, const std::vector<TFinding>& findings);

// The findings as a JSON array of the objects above.
std::string FindingsJson(const std::vector<TFinding>& findings);

// {"file":...,"error":...}: the object of a file that could not be loaded.
void PrintLoadFailureJson(std::ostream& out, const std::string& fileName, const std::string& message);

// The text as a JSON string, quotes included. Bytes that are not well-formed UTF-8
// (a file name may hold any) become U+FFFD, so the output stays valid JSON.
std::string JsonString(std::string_view text);
