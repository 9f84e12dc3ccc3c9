#pragma once
// World-size X-Plane navigation files: about 20,000 navaid rows, 250,000
// fixes, 40,000 airway segments and 3,000 MSAs per scale, in the newest
// versions (navaids and fixes 1200, airways 1100, MSAs 1150).
#include <filesystem>

namespace kvt::test {

void WriteWorldXPlaneFolder(const std::filesystem::path& folder, int scale);

}  // namespace kvt::test
