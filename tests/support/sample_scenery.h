#pragma once
// The sample simulator folder of examples/fs9: a scenery library with a
// stock area and an add-on area, and a few airports that show every kind of
// record the airport update reads.
#include <filesystem>

namespace kvt::test {

void WriteSampleSimFolder(const std::filesystem::path& fs_folder);

}  // namespace kvt::test
