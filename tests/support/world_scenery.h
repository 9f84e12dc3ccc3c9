#pragma once
// A world-size scenery for benchmarks: about 24,000 airports in 150 files,
// with runways, frequencies, parking spots, taxiways, polygons, ILS and
// markers, and a simulator folder that holds them.
#include <filesystem>

#include "support/bgl_builder.h"

namespace kvt::test {

inline constexpr int kWorldFiles = 150;
inline constexpr int kWorldAirportsPerFile = 160;

Bytes WorldSceneryFile(int file);
// scenery.cfg with one stock area (Scenery/World) holding the files; more
// files than kWorldFiles give a larger world of the same kind.
void WriteWorldSimFolder(const std::filesystem::path& fs_folder, int files = kWorldFiles);

}  // namespace kvt::test
