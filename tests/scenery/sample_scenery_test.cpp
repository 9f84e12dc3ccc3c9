// The committed sample simulator folder is what its generator writes.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/sample_scenery.h"
#include "support/temp_folder.h"

namespace kvt::test {
namespace {

namespace fs = std::filesystem;

TEST(SampleScenery, CommittedFilesMatchTheGenerator) {
  const fs::path committed = fs::path(KVT_SOURCE_DIR) / "examples/fs9";
  TempFolder t;
  WriteSampleSimFolder(t / "fs9");
  int files = 0;
  for (const auto& e : fs::recursive_directory_iterator(t / "fs9")) {
    if (!e.is_regular_file()) continue;
    ++files;
    fs::path rel = fs::relative(e.path(), t / "fs9");
    EXPECT_EQ(ReadFile(committed / rel), ReadFile(e.path())) << rel << ": run make_sample_scenery";
  }
  EXPECT_GT(files, 0);
}

}  // namespace
}  // namespace kvt::test
