#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "MapCheck.h"

// The check's status when some file has an error or a warning (notes alone give 0).
constexpr int ExitFindings = 3;

// One line per finding: "FILE:X,Y: severity: sentence", without "X,Y: " when no cell applies.
void PrintFindingLines(std::ostream& out, const std::string& fileName, const std::vector<TFinding>& findings);

// One JSON object on one line: {"file":...,"findings":[{"severity":...,"x":...,"y":...,"code":...,"text":...}]},
// x and y null when no cell applies.
void PrintFindingsJson(std::ostream& out, const std::string& fileName, const std::vector<TFinding>& findings);

// {"file":...,"error":...}: the object of a file that could not be loaded.
void PrintLoadFailureJson(std::ostream& out, const std::string& fileName, const std::string& message);

// The text as a JSON string, quotes included. Bytes that are not well-formed UTF-8
// (a file name may hold any) become U+FFFD, so the output stays valid JSON.
std::string JsonString(std::string_view text);
