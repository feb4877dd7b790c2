#pragma once

// Names the program in the window system and titles the top-level error report.
constexpr char ApplicationTitle[] = "Gridmoor";
