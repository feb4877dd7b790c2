#pragma once

// What the editor remembers between runs, kept by QSettings in the desktop's usual place
// under the application's organisation and name.
namespace SettingsKey {
constexpr char WindowGeometry[] = "window/geometry";
constexpr char WindowState[] = "window/state";
constexpr char GridLines[] = "view/gridLines";
constexpr char RecentFiles[] = "recentFiles";
} // namespace SettingsKey
