#pragma once
// A world-size scenery shaped like the simulators' own files: a few hundred
// airports per file, most of them small fields, some with full ground
// layouts (parallel runways with an ILS at each end, hundreds of parking
// spots, taxiway points and paths, aprons), ILS identifiers that repeat
// across the world, shared place names, and an add-on area that replaces
// some stock airports and holds a few of them twice.
#include <filesystem>

#include "support/bgl_builder.h"

namespace kvt::test {

inline constexpr int kLayoutWorldFiles = 60;
inline constexpr int kLayoutAirportsPerFile = 400;
// Add-on files, each holding airports of the stock files again.
inline constexpr int kLayoutAddOnFiles = 6;

// Stock file `file` of the world (any number, the airports of each file
// have identifiers and places of their own).
Bytes LayoutWorldFile(int file);
// scenery.cfg with the stock area Scenery/World holding `files` files and
// an add-on area of kLayoutAddOnFiles files above it.
void WriteLayoutWorldSimFolder(const std::filesystem::path& fs_folder, int files = kLayoutWorldFiles);

}  // namespace kvt::test
