#pragma once
// The databases kvtdb makes of the sample (both updates and the sample's
// waypoint files), made once per process in a scratch folder: the read-back
// target's seeds, and the route graph its airway drawings are read against.
#include <filesystem>

namespace kvt::fuzz {

// The Database folder.
const std::filesystem::path& SampleDatabaseFolder();

}  // namespace kvt::fuzz
