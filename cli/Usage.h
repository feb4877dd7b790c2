#pragma once

#include <ostream>

constexpr const char* UsageText =
    "usage: gridmoor-map info FILE\n"
    "       gridmoor-map dump FILE\n"
    "       gridmoor-map resave IN OUT\n"
    "       gridmoor-map render IN OUT [--grid]\n"
    "       gridmoor-map thumbnail IN OUT [--jpeg]\n"
    "       gridmoor-map check FILE... [--json]\n"
    "       gridmoor-map --help\n";

// Prints the usage on err and returns the wrong-usage exit status.
inline int UsageError(std::ostream& err)
{
    err << UsageText;
    return 2;
}
