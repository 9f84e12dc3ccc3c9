// One command for the speed of both updates: for each world size, each
// update's time, the bare I/O pass over the same files, their ratio and
// the update's peak memory, every figure from its own child process.
//
//   kvtdb_speed [--scales 1,4] [--rounds 3]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/airport_update_run.h"
#include "app/app_state.h"
#include "app/dafif_run.h"
#include "app/settings.h"
#include "bare_io.h"
#include "child_process.h"
#include "io/platform/memory.h"
#include "quiet_ui.h"
#include "support/temp_folder.h"
#include "support/world_dafif.h"
#include "support/world_scenery.h"

namespace kvt::bench {
namespace {

namespace fs = std::filesystem;

void MakeDafifHome(const fs::path& home, int scale) {
  test::WriteDafifFolder((home / "Dafif").string(), test::WorldDafifSet(test::ScaledWorld(scale)));
  test::WriteFile(home / "magvar.swf", test::MagVarGridFile());
  fs::create_directories(home / "Database");
}

double Seconds(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The airport update into a new program folder `home`.
double TimeAirportUpdate(const fs::path& sim, const fs::path& home) {
  fs::create_directories(home);
  auto state = std::make_unique<AppState>();
  state->ProgramFolder = home.string();
  EnsureDatabaseFolder(*state);
  AcceptSimulatorFolder(*state, sim.string());
  QuietUi ui;
  const auto start = std::chrono::steady_clock::now();
  RunAirportUpdate(*state, ui);
  return Seconds(start);
}

double TimeDafifUpdate(const fs::path& home) {
  auto state = std::make_unique<AppState>();
  state->ProgramFolder = home.string();
  QuietUi ui;
  const auto start = std::chrono::steady_clock::now();
  RunDafifUpdate(*state, ui);
  return Seconds(start);
}

// The databases of a Database folder, backups left out.
fs::path DatabasesOnly(const fs::path& database, const fs::path& copy) {
  fs::remove_all(copy);
  fs::create_directories(copy);
  for (const auto& e : fs::directory_iterator(database))
    if (e.is_regular_file() && e.path().extension() != ".old") fs::copy_file(e.path(), copy / e.path().filename());
  return copy;
}

struct Row {
  std::string update;
  int scale = 1;
  double input_mb = 0;
  double time = 1e9;
  double bare = 1e9;
  double peak_mb = 0;
};

double ChildSeconds(const std::vector<std::string>& args, Row* row) {
  const ChildResult r = RunSelf(args);
  if (!r.ok) {
    std::fprintf(stderr, "kvtdb_speed: child %s failed\n", args.front().c_str());
    std::exit(1);
  }
  if (row) row->peak_mb = std::max(row->peak_mb, static_cast<double>(r.peak_rss_kib) / 1024);
  return std::atof(r.output.c_str());
}

void Measure(const fs::path& work, int scale, int rounds, std::vector<Row>& rows) {
  const fs::path sim = work / ("sim" + std::to_string(scale));
  const fs::path dafif_home = work / ("home" + std::to_string(scale));
  ChildSeconds({"make-sim", sim.string(), std::to_string(test::kWorldFiles * scale)}, nullptr);
  ChildSeconds({"make-dafif", dafif_home.string(), std::to_string(scale)}, nullptr);

  Row airport{"airport update", scale, static_cast<double>(TotalSize(FilesUnder({sim}))) / 1e6};
  Row dafif{"DAFIF update", scale,
            static_cast<double>(TotalSize(FilesUnder({dafif_home / "Dafif", dafif_home / "magvar.swf"}))) / 1e6};
  // A first run of each writes the reference outputs and warms the cache.
  const fs::path airport_home = work / "airport_home";
  ChildSeconds({"airport", sim.string(), airport_home.string()}, nullptr);
  const fs::path airport_ref = DatabasesOnly(airport_home / "Database", work / "airport_ref");
  ChildSeconds({"dafif", dafif_home.string()}, nullptr);
  const fs::path dafif_ref = DatabasesOnly(dafif_home / "Database", work / "dafif_ref");

  for (int round = 0; round < rounds; ++round) {
    fs::remove_all(airport_home);
    airport.time = std::min(airport.time, ChildSeconds({"airport", sim.string(), airport_home.string()}, &airport));
    airport.bare = std::min(
        airport.bare, ChildSeconds({"bare", (work / "bare").string(), airport_ref.string(), sim.string()}, nullptr));
    dafif.time = std::min(dafif.time, ChildSeconds({"dafif", dafif_home.string()}, &dafif));
    dafif.bare =
        std::min(dafif.bare, ChildSeconds({"bare", (work / "bare").string(), dafif_ref.string(),
                                           (dafif_home / "Dafif").string(), (dafif_home / "magvar.swf").string()},
                                          nullptr));
  }
  fs::remove_all(sim);
  fs::remove_all(dafif_home);
  rows.push_back(airport);
  rows.push_back(dafif);
}

void PrintTable(const std::vector<Row>& rows) {
  std::printf("| Update | World | Input | Time | Bare I/O | Ratio | Peak memory | Peak / input | Time / 1x |\n");
  std::printf("|---|---|---|---|---|---|---|---|---|\n");
  for (const Row& r : rows) {
    double base = 0;
    for (const Row& o : rows)
      if (o.update == r.update && o.scale == 1) base = o.time;
    std::printf("| %s | %dx | %.0f MB | %.3f s | %.3f s | %.1fx | %.0f MB | %.2f | %s |\n", r.update.c_str(), r.scale,
                r.input_mb, r.time, r.bare, r.time / r.bare, r.peak_mb, r.peak_mb / r.input_mb,
                base > 0 ? (std::to_string(r.time / base).substr(0, 4) + "x").c_str() : "-");
  }
}

int Orchestrate(int argc, char** argv) {
  std::vector<int> scales{1, 4};
  int rounds = 3;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string opt = argv[i];
    if (opt == "--rounds") rounds = std::max(1, std::atoi(argv[i + 1]));
    if (opt == "--scales") {
      scales.clear();
      for (const char* p = argv[i + 1]; *p;) {
        scales.push_back(std::max(1, std::atoi(p)));
        while (*p && *p != ',') ++p;
        if (*p == ',') ++p;
      }
    }
  }
  const test::TempFolder work;
  std::vector<Row> rows;
  for (int scale : scales) {
    std::fprintf(stderr, "kvtdb_speed: world %dx...\n", scale);
    Measure(work.path(), scale, rounds, rows);
  }
  PrintTable(rows);
  return 0;
}

int Child(const std::string& mode, int argc, char** argv) {
  double seconds = 0;
  if (mode == "make-sim" && argc == 4) {
    test::WriteWorldSimFolder(argv[2], std::atoi(argv[3]));
  } else if (mode == "make-dafif" && argc == 4) {
    MakeDafifHome(argv[2], std::atoi(argv[3]));
  } else if (mode == "airport" && argc == 4) {
    platform::KeepFreedMemoryForReuse();  // as kvtdb sets its process up
    seconds = TimeAirportUpdate(argv[2], argv[3]);
  } else if (mode == "dafif" && argc == 3) {
    platform::KeepFreedMemoryForReuse();
    seconds = TimeDafifUpdate(argv[2]);
  } else if (mode == "bare" && argc >= 5) {
    seconds = BareIoPass(FilesUnder(std::vector<fs::path>(argv + 4, argv + argc)), argv[3], argv[2]);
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
    if (argc > 1 && argv[1][0] != '-') return kvt::bench::Child(argv[1], argc, argv);
    return kvt::bench::Orchestrate(argc, argv);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kvtdb_speed: %s\n", e.what());
    return 1;
  }
}
