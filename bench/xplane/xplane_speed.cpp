// The X-Plane update on world-size files against its bare I/O pass (every
// input read once, every output written once and synced), with its peak
// memory; each figure from its own child process, the best of the rounds.
//
//   kvtdb_xplane_speed [--scale 1] [--rounds 3]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/xplane_run.h"
#include "io/platform/memory.h"
#include "speed/bare_io.h"
#include "speed/child_process.h"
#include "speed/quiet_ui.h"
#include "support/dafif_builder.h"
#include "support/temp_folder.h"
#include "support/world_xplane.h"

namespace kvt::bench {
namespace {

namespace fs = std::filesystem;

double Seconds(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Child(const std::vector<std::string>& args, long* peak_kib) {
  const ChildResult r = RunSelf(args);
  if (!r.ok) {
    std::fprintf(stderr, "kvtdb_xplane_speed: child %s failed\n", args.front().c_str());
    std::exit(1);
  }
  if (peak_kib) *peak_kib = std::max(*peak_kib, r.peak_rss_kib);
  return std::strtod(r.output.c_str(), nullptr);
}

int Orchestrate(int argc, char** argv) {
  int scale = 1, rounds = 3;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string opt = argv[i];
    if (opt == "--scale") scale = std::max(1, std::atoi(argv[i + 1]));
    if (opt == "--rounds") rounds = std::max(1, std::atoi(argv[i + 1]));
  }
  const test::TempFolder work;
  const fs::path xp = work / "xp", home = work / "home";
  Child({"make", xp.string(), std::to_string(scale)}, nullptr);
  fs::create_directories(home / "Database");
  test::WriteFile(home / "magvar.swf", test::MagVarGridFile());
  const std::vector<fs::path> inputs = FilesUnder({xp, home / "magvar.swf"});
  const double input_mb = static_cast<double>(TotalSize(inputs)) / 1e6;

  // A first run writes the reference outputs and warms the cache.
  Child({"run", xp.string(), home.string()}, nullptr);
  const fs::path ref = work / "ref";
  fs::create_directories(ref);
  for (const auto& e : fs::directory_iterator(home / "Database"))
    if (e.is_regular_file() && e.path().extension() != ".old") fs::copy_file(e.path(), ref / e.path().filename());

  double time = 1e9, bare = 1e9;
  long peak_kib = 0;
  for (int round = 0; round < rounds; ++round) {
    time = std::min(time, Child({"run", xp.string(), home.string()}, &peak_kib));
    std::vector<std::string> args{"bare", (work / "bare").string(), ref.string()};
    for (const fs::path& f : inputs) args.push_back(f.string());
    bare = std::min(bare, Child(args, nullptr));
  }
  const double peak_mb = static_cast<double>(peak_kib) / 1024;
  std::printf("| Update | World | Input | Time | Bare I/O | Ratio | Peak memory | Peak / input |\n");
  std::printf("|---|---|---|---|---|---|---|---|\n");
  std::printf("| X-Plane | %dx | %.0f MB | %.3f s | %.3f s | %.1fx | %.0f MB | %.2f |\n", scale, input_mb, time, bare,
              time / bare, peak_mb, peak_mb / input_mb);
  return 0;
}

int ChildMain(const std::string& mode, int argc, char** argv) {
  double seconds = 0;
  if (mode == "make" && argc == 4) {
    test::WriteWorldXPlaneFolder(argv[2], std::atoi(argv[3]));
  } else if (mode == "run" && argc == 4) {
    platform::KeepFreedMemoryForReuse();  // as kvtdb sets its process up
    auto state = std::make_unique<AppState>();
    state->program_folder = argv[3];
    QuietUi ui;
    const auto start = std::chrono::steady_clock::now();
    if (RunXPlaneUpdate(*state, ui, argv[2]) != RunEnd::Completed) return 1;
    seconds = Seconds(start);
  } else if (mode == "bare" && argc >= 5) {
    std::vector<fs::path> files(argv + 4, argv + argc);
    seconds = BareIoPass(files, argv[3], argv[2]);
    if (seconds < 0) return 1;
  } else {
    return 2;
  }
  std::printf("%.6f\n", seconds);
  return 0;
}

}  // namespace
}  // namespace kvt::bench

int main(int argc, char** argv) {
  try {
    if (argc > 1 && argv[1][0] != '-') return kvt::bench::ChildMain(argv[1], argc, argv);
    return kvt::bench::Orchestrate(argc, argv);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kvtdb_xplane_speed: %s\n", e.what());
    return 1;
  }
}
