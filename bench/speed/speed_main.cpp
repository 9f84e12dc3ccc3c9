// One command for the speed of both updates: for each world size, each
// update's time, the bare I/O pass over the same files, their ratio and
// the update's peak memory, every figure from its own child process.
//
// Two sceneries: the project's world, and the layout world, shaped like
// the simulators' own files (hundreds of airports per file, full ground
// layouts, an add-on area over the stock one). The many-copies case is one
// scenery area holding many copies of one file with ILS (the sample's
// AP_Europe.bgl): the same airports and ILS read many times, as add-on
// collections have them.
//
//   kvtdb_speed [--scales 1,4] [--rounds 3] [--copies 3000] [--airports-only | --dafif-only]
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
#include "app/dafif_update_run.h"
#include "app/settings.h"
#include "bare_io.h"
#include "child_process.h"
#include "io/platform/memory.h"
#include "quiet_ui.h"
#include "support/sample_scenery.h"
#include "support/temp_folder.h"
#include "support/world_dafif.h"
#include "support/world_layouts.h"
#include "support/world_scenery.h"

namespace kvt::bench {
namespace {

namespace fs = std::filesystem;

// `real`: the shapes of a real cycle (long airways, many SIDs and STARs).
void MakeDafifHome(const fs::path& home, int scale, bool real) {
  test::WriteDafifFolder((home / "Dafif").string(),
                         test::WorldDafifSet(real ? test::RealShapedWorld(scale) : test::ScaledWorld(scale)));
  test::WriteFile(home / "magvar.swf", test::MagVarGridFile());
  fs::create_directories(home / "Database");
}

double Seconds(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// One area holding `copies` copies of the sample's AP_Europe.bgl.
void WriteCopiesSimFolder(const fs::path& sim, int copies) {
  const fs::path sample = sim / "sample";
  test::WriteSampleSimFolder(sample);
  const std::string bgl = test::ReadFile(sample / "Scenery/World/scenery/AP_Europe.bgl");
  fs::remove_all(sample);
  test::WriteFile(sim / "scenery.cfg",
                  "[Area.001]\r\nTitle=Copies\r\nLocal=Scenery\\Copies\r\nLayer=1\r\nActive=TRUE\r\n");
  for (int c = 0; c < copies; ++c)
    test::WriteFile(sim / "Scenery/Copies/scenery" / ("COPY" + std::to_string(c) + ".BGL"), bgl);
}

struct AirportTiming {
  double seconds = 0;
  std::size_t airports_read = 0;  // merged entries left out
};

// The airport update into a new program folder `home`.
AirportTiming TimeAirportUpdate(const fs::path& sim, const fs::path& home) {
  fs::create_directories(home);
  auto state = std::make_unique<AppState>();
  state->program_folder = home.string();
  EnsureDatabaseFolder(*state);
  AcceptSimulatorFolder(*state, sim.string());
  QuietUi ui;
  const auto start = std::chrono::steady_clock::now();
  RunAirportUpdate(*state, ui);
  const double seconds = Seconds(start);
  return {seconds, state->scenery.AirportTable.size() - state->scenery.DoubleAirports.size()};
}

double TimeDafifUpdate(const fs::path& home) {
  auto state = std::make_unique<AppState>();
  state->program_folder = home.string();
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
  double airports = 0;         // read by the airport update
  std::string world = "";      // a label instead of the scale
  std::string kind = "world";  // the scenery the scale applies to
};

double ChildSeconds(const std::vector<std::string>& args, Row* row) {
  const ChildResult r = RunSelf(args);
  if (!r.ok) {
    std::fprintf(stderr, "kvtdb_speed: child %s failed\n", args.front().c_str());
    std::exit(1);
  }
  if (row) row->peak_mb = std::max(row->peak_mb, static_cast<double>(r.peak_rss_kib) / 1024);
  char* rest = nullptr;
  const double seconds = std::strtod(r.output.c_str(), &rest);
  if (row && *rest) row->airports = std::strtod(rest, nullptr);
  return seconds;
}

// The airport update and its bare pass on the simulator folder `sim`.
void MeasureAirports(const fs::path& work, const fs::path& sim, int rounds, Row& airport) {
  const fs::path home = work / "airport_home";
  ChildSeconds({"airport", sim.string(), home.string()}, nullptr);  // reference outputs, warm cache
  const fs::path ref = DatabasesOnly(home / "Database", work / "airport_ref");
  for (int round = 0; round < rounds; ++round) {
    fs::remove_all(home);
    airport.time = std::min(airport.time, ChildSeconds({"airport", sim.string(), home.string()}, &airport));
    airport.bare =
        std::min(airport.bare, ChildSeconds({"bare", (work / "bare").string(), ref.string(), sim.string()}, nullptr));
  }
}

void MeasureLayouts(const fs::path& work, int scale, int rounds, std::vector<Row>& rows) {
  const fs::path sim = work / ("layouts" + std::to_string(scale));
  ChildSeconds({"make-layouts", sim.string(), std::to_string(test::kLayoutWorldFiles * scale)}, nullptr);
  Row airport{"airport update", scale, static_cast<double>(TotalSize(FilesUnder({sim}))) / 1e6};
  airport.kind = "layouts";
  MeasureAirports(work, sim, rounds, airport);
  fs::remove_all(sim);
  rows.push_back(airport);
}

void Measure(const fs::path& work, int scale, int rounds, bool airports_only, bool dafif_only, std::vector<Row>& rows) {
  const fs::path sim = work / ("sim" + std::to_string(scale));
  const fs::path dafif_home = work / ("home" + std::to_string(scale));
  if (!dafif_only) {
    ChildSeconds({"make-sim", sim.string(), std::to_string(test::kWorldFiles * scale)}, nullptr);
    Row airport{"airport update", scale, static_cast<double>(TotalSize(FilesUnder({sim}))) / 1e6};
    MeasureAirports(work, sim, rounds, airport);
    fs::remove_all(sim);
    rows.push_back(airport);
  }
  if (airports_only) return;

  ChildSeconds({"make-dafif", dafif_home.string(), std::to_string(scale)}, nullptr);
  Row dafif{"DAFIF update", scale,
            static_cast<double>(TotalSize(FilesUnder({dafif_home / "Dafif", dafif_home / "magvar.swf"}))) / 1e6};
  // A first run writes the reference outputs and warms the cache.
  ChildSeconds({"dafif", dafif_home.string()}, nullptr);
  const fs::path dafif_ref = DatabasesOnly(dafif_home / "Database", work / "dafif_ref");
  for (int round = 0; round < rounds; ++round) {
    dafif.time = std::min(dafif.time, ChildSeconds({"dafif", dafif_home.string()}, &dafif));
    dafif.bare =
        std::min(dafif.bare, ChildSeconds({"bare", (work / "bare").string(), dafif_ref.string(),
                                           (dafif_home / "Dafif").string(), (dafif_home / "magvar.swf").string()},
                                          nullptr));
  }
  fs::remove_all(dafif_home);
  rows.push_back(dafif);
}

// The DAFIF update on a world of the same counts in a real cycle's shapes.
void MeasureRealDafif(const fs::path& work, int scale, int rounds, std::vector<Row>& rows) {
  const fs::path home = work / ("real" + std::to_string(scale));
  ChildSeconds({"make-real-dafif", home.string(), std::to_string(scale)}, nullptr);
  Row dafif{"DAFIF update (real shapes)", scale,
            static_cast<double>(TotalSize(FilesUnder({home / "Dafif", home / "magvar.swf"}))) / 1e6};
  ChildSeconds({"dafif", home.string()}, nullptr);
  const fs::path ref = DatabasesOnly(home / "Database", work / "real_ref");
  for (int round = 0; round < rounds; ++round) {
    dafif.time = std::min(dafif.time, ChildSeconds({"dafif", home.string()}, &dafif));
    dafif.bare = std::min(dafif.bare, ChildSeconds({"bare", (work / "bare").string(), ref.string(),
                                                    (home / "Dafif").string(), (home / "magvar.swf").string()},
                                                   nullptr));
  }
  fs::remove_all(home);
  rows.push_back(dafif);
}

void MeasureCopies(const fs::path& work, int copies, int rounds, std::vector<Row>& rows) {
  const fs::path sim = work / "copies";
  ChildSeconds({"make-copies", sim.string(), std::to_string(copies)}, nullptr);
  Row airport{"airport update", 1, static_cast<double>(TotalSize(FilesUnder({sim}))) / 1e6};
  airport.world = std::to_string(copies) + " copies";
  MeasureAirports(work, sim, rounds, airport);
  fs::remove_all(sim);
  rows.push_back(airport);
}

void PrintTable(const std::vector<Row>& rows) {
  std::printf("| Update | World | Input | Time | Bare I/O | Ratio | Peak memory | Peak / input | Time / 1x |\n");
  std::printf("|---|---|---|---|---|---|---|---|---|\n");
  const Row* world_airports = nullptr;  // the 1x world's airport update
  auto label = [](const Row& r) {
    if (!r.world.empty()) return r.world;
    return (r.kind == "world" ? "" : r.kind + " ") + std::to_string(r.scale) + "x";
  };
  for (const Row& r : rows) {
    if (r.update == "airport update" && r.scale == 1 && r.world.empty() && r.kind == "world") world_airports = &r;
    double base = 0;
    for (const Row& o : rows)
      if (o.update == r.update && o.kind == r.kind && o.scale == 1 && o.world.empty()) base = o.time;
    const std::string world = label(r);
    std::printf("| %s | %s | %.0f MB | %.3f s | %.3f s | %.1fx | %.0f MB | %.2f | %s |\n", r.update.c_str(),
                world.c_str(), r.input_mb, r.time, r.bare, r.time / r.bare, r.peak_mb, r.peak_mb / r.input_mb,
                base > 0 && r.world.empty() ? (std::to_string(r.time / base).substr(0, 4) + "x").c_str() : "-");
  }
  // The airport update's cost per airport read, against the 1x world's.
  std::printf("\n| Airport update | Airports read | Time per 1,000 airports | Against world 1x |\n");
  std::printf("|---|---|---|---|\n");
  for (const Row& r : rows) {
    if (r.update != "airport update" || r.airports <= 0) continue;
    const double per = r.time / r.airports * 1000;
    const double base =
        world_airports && world_airports->airports > 0 ? world_airports->time / world_airports->airports * 1000 : 0;
    const std::string world = label(r);
    std::printf("| %s | %.0f | %.4f s | %s |\n", world.c_str(), r.airports, per,
                base > 0 ? (std::to_string(per / base).substr(0, 4) + "x").c_str() : "-");
  }
}

int Orchestrate(int argc, char** argv) {
  std::vector<int> scales{1, 4};
  int rounds = 3;
  int copies = 3000;
  bool airports_only = false;
  bool dafif_only = false;  // the DAFIF worlds alone
  for (int i = 1; i < argc; ++i) {
    const std::string opt = argv[i];
    if (opt == "--airports-only") airports_only = true;
    if (opt == "--dafif-only") dafif_only = true;
    if (i + 1 == argc || opt == "--airports-only" || opt == "--dafif-only") continue;
    ++i;
    if (opt == "--rounds") rounds = std::max(1, std::atoi(argv[i]));
    if (opt == "--copies") copies = std::max(0, std::atoi(argv[i]));
    if (opt == "--scales") {
      scales.clear();
      for (const char* p = argv[i]; *p;) {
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
    Measure(work.path(), scale, rounds, airports_only, dafif_only, rows);
  }
  for (int scale : scales) {
    if (dafif_only) break;
    std::fprintf(stderr, "kvtdb_speed: layout world %dx...\n", scale);
    MeasureLayouts(work.path(), scale, rounds, rows);
  }
  for (int scale : scales) {
    std::fprintf(stderr, "kvtdb_speed: DAFIF world %dx in real shapes...\n", scale);
    MeasureRealDafif(work.path(), scale, rounds, rows);
  }
  if (copies > 0 && !dafif_only) {
    std::fprintf(stderr, "kvtdb_speed: %d copies of one file...\n", copies);
    MeasureCopies(work.path(), copies, rounds, rows);
  }
  PrintTable(rows);
  return 0;
}

int Child(const std::string& mode, int argc, char** argv) {
  double seconds = 0;
  if (mode == "make-sim" && argc == 4) {
    test::WriteWorldSimFolder(argv[2], std::atoi(argv[3]));
  } else if (mode == "make-layouts" && argc == 4) {
    test::WriteLayoutWorldSimFolder(argv[2], std::atoi(argv[3]));
  } else if (mode == "make-dafif" && argc == 4) {
    MakeDafifHome(argv[2], std::atoi(argv[3]), false);
  } else if (mode == "make-real-dafif" && argc == 4) {
    MakeDafifHome(argv[2], std::atoi(argv[3]), true);
  } else if (mode == "make-copies" && argc == 4) {
    WriteCopiesSimFolder(argv[2], std::atoi(argv[3]));
  } else if (mode == "airport" && argc == 4) {
    platform::KeepFreedMemoryForReuse();  // as kvtdb sets its process up
    const AirportTiming timing = TimeAirportUpdate(argv[2], argv[3]);
    std::printf("%.6f %zu\n", timing.seconds, timing.airports_read);
    return 0;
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
