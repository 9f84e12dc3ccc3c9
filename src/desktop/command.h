#pragma once
// The window's buttons, by the names its controls have had from the start.
#include <cstddef>

namespace kvt::desktop {

enum class Command { cmdWorld, cmdAllDafif, cmdXPlane, cmdUserWP, cmdMagVar, cmdMap, cmdCancel, cmdExit, cmdHelp };
inline constexpr std::size_t kCommandCount = 9;

// The labels of the main window whose texts the model sets.
enum class Caption { Intro1Label, Label1, Build, lblExplain };

}  // namespace kvt::desktop
