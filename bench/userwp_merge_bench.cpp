// Merging a user waypoint file of 2,000,000 records against copying that
// file, plainly and forced to the disk as the merge forces its result.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/app_state.h"
#include "io/path_layer.h"
#include "io/platform/file_ops.h"
#include "support/temp_folder.h"
#include "support/udb_builder.h"
#include "userwp/userwp_merge.h"

namespace kvt::bench {
namespace {

namespace fs = std::filesystem;

constexpr int kRecords = 2'000'000;

// A Database folder with a two-record UserWP.udb and Big.udb, whose every
// thousandth slot is empty; made once and removed at exit.
const test::TempFolder& Home() {
  static test::TempFolder home;
  static const bool made = [] {
    fs::create_directories(home / "Database");
    test::WriteFile(home / "Own.udb",
                    test::UdbFile({test::UdbRecord("HOME", "Home field"), test::UdbRecord("LAKE", "The lake")}));
    std::string big = "KVTUSERDB";
    big.reserve(9 + std::size_t{kRecords} * 62);
    for (int i = 0; i < kRecords; ++i)
      big += i % 1000 == 999 ? test::UdbEmptySlot()
                             : test::UdbRecord("W" + std::to_string(i), "Waypoint " + std::to_string(i),
                                               static_cast<std::uint8_t>(i));
    test::WriteFile(home / "Database/Big.udb", big);
    return true;
  }();
  (void)made;
  return home;
}

void BM_UserWpMerge(benchmark::State& st) {
  const fs::path db = Home() / "Database";
  for (auto _ : st) {
    st.PauseTiming();
    fs::copy_file(Home() / "Own.udb", db / "UserWP.udb", fs::copy_options::overwrite_existing);
    AppState state;
    state.program_folder = Home().str();
    st.ResumeTiming();
    userwp::ReadUserWaypointDatabase(state.userwp, state.Files());
    if (!userwp::MergeUserFile(state.userwp, state.Files(), "Big.udb").Merged()) st.SkipWithError("the merge failed");
  }
  st.SetBytesProcessed(st.iterations() * static_cast<std::int64_t>(fs::file_size(db / "Big.udb")));
}
BENCHMARK(BM_UserWpMerge)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FileCopy(benchmark::State& st) {
  const bool synced = st.range(0) != 0;
  const fs::path from = Home() / "Database/Big.udb";
  const fs::path to = Home() / "copy.udb";
  for (auto _ : st) {
    st.PauseTiming();
    fs::remove(to);
    st.ResumeTiming();
    fs::copy_file(from, to);
    if (synced && !platform::SyncFile(to, nullptr)) st.SkipWithError("the copy could not be synced");
  }
  st.SetBytesProcessed(st.iterations() * static_cast<std::int64_t>(fs::file_size(from)));
  st.SetLabel(synced ? "forced to the disk" : "plain");
}
BENCHMARK(BM_FileCopy)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace kvt::bench
