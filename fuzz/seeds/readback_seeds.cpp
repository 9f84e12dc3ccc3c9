#include <filesystem>

#include "readback/database_kind.h"
#include "sample_databases.h"
#include "seeds.h"
#include "support/temp_folder.h"

namespace kvt::fuzz {

namespace fs = std::filesystem;

// Each database of the sample behind the byte that names its kind.
Seeds ReadbackSeeds() {
  using readback::DatabaseKind;
  const fs::path& folder = SampleDatabaseFolder();
  Seeds seeds;
  auto add = [&](DatabaseKind kind, const fs::path& file) {
    std::string bytes(1, static_cast<char>(kind));
    bytes += test::ReadFile(file);
    seeds.push_back({file.filename().string(), std::move(bytes)});
  };
  for (const auto& d : readback::kDatabases)
    if (fs::exists(folder / d.file)) add(d.kind, folder / d.file);
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().extension() == ".udb") add(DatabaseKind::UserWaypoints, entry.path());
  return seeds;
}

}  // namespace kvt::fuzz
