// The DAFIF update on world-size generated data: the whole run and its
// stages one by one.
#include <benchmark/benchmark.h>

#include "app/app_state.h"
#include "app/dafif_update_run.h"
#include "dafif/airspace.h"
#include "dafif/dat/airway.h"
#include "dafif/dat/intersection.h"
#include "dafif/dat/navaid.h"
#include "dafif/dat/procedure_legs.h"
#include "dafif/kvt/draw_airways.h"
#include "dafif/kvt/fix_file.h"
#include "dafif/kvt/route_graph.h"
#include "dafif/kvt/sid_star_files.h"
#include "dafif/kvt/vor_ndb.h"
#include "dafif/msa.h"
#include "dafif/procedure_routes.h"
#include "io/ui.h"
#include "support/silent_ui.h"
#include "support/temp_folder.h"
#include "support/world_dafif.h"

namespace kvt::bench {
namespace {

using QuietUi = test::SilentUi;

// One program folder with the world's DAFIF files, made once and removed
// at exit.
const test::TempFolder& WorldHome() {
  static test::TempFolder home;
  static const bool made = [] {
    test::WriteDafifFolder((home / "Dafif").string(), test::WorldDafifSet());
    test::WriteFile(home / "magvar.swf", test::MagVarGridFile());
    std::filesystem::create_directories(home / "Database");
    return true;
  }();
  (void)made;
  return home;
}

AppState WorldState() {
  AppState s;
  s.program_folder = WorldHome().str();
  return s;
}

void BM_DafifUpdateWorld(benchmark::State& st) {
  QuietUi ui;
  WorldHome();
  for (auto _ : st) {
    AppState state = WorldState();
    benchmark::DoNotOptimize(RunDafifUpdate(state, ui));
  }
}
BENCHMARK(BM_DafifUpdateWorld)->Unit(benchmark::kMillisecond);

void BM_CreateAirspaceFileWorld(benchmark::State& st) {
  QuietUi ui;
  AppState state = WorldState();
  for (auto _ : st) {
    state.dafif_run.flags.AirspaceInProgress = true;
    dafif::CreateAirspaceFile(DafifRunOf(state, ui));
  }
}
BENCHMARK(BM_CreateAirspaceFileWorld)->Unit(benchmark::kMillisecond);

void BM_MakeMSAFileWorld(benchmark::State& st) {
  QuietUi ui;
  AppState state = WorldState();
  for (auto _ : st)
    dafif::MakeMSAFile(state.dafif, state.Files(), state.Databases(), state.dafif_run.flags.MsaInProgress, ui);
}
BENCHMARK(BM_MakeMSAFileWorld)->Unit(benchmark::kMillisecond);

void BM_ReadNavaidAndWriteVorNdbWorld(benchmark::State& st) {
  QuietUi ui;
  AppState state = WorldState();
  for (auto _ : st) {
    dafif::ReadNavaid(state.dafif, state.Files(), ui);
    dafif::WriteVorNdbFiles(state.dafif, state.Databases(), ui);
  }
}
BENCHMARK(BM_ReadNavaidAndWriteVorNdbWorld)->Unit(benchmark::kMillisecond);

// The first group: intersections and airways read, linked and written.
void BM_AirwayGroupWorld(benchmark::State& st) {
  QuietUi ui;
  AppState state = WorldState();
  for (auto _ : st) {
    dafif::ReadNavaid(state.dafif, state.Files(), ui);
    dafif::ReadDafifInterFile(state.dafif, state.Files(), ui);
    dafif::ReadDafifAwyFileWithOneWays(state.dafif, state.Files(), ui);
    dafif::SeparateIntersectionFromFixes(state.dafif, ui);
    dafif::AssignAirways2Intersections(state.dafif, ui);
    dafif::MakeDijkstraFile(state.dafif, state.Databases(), ui);
    dafif::MakeFixFile(state.dafif, state.Databases(), ui);
    dafif::GetDrawAirways(state.dafif, state.Databases(), ui);
  }
  st.counters["intersections"] = static_cast<double>(state.dafif.IntersectionTable.size());
  st.counters["segments"] = static_cast<double>(state.dafif.AirwaySegmentTable.size());
  st.counters["airway_points"] = static_cast<double>(state.dafif.AirwayPointTable.size());
}
BENCHMARK(BM_AirwayGroupWorld)->Unit(benchmark::kMillisecond);

// The third group: procedure legs read, joined into routes and written.
void BM_SidStarGroupWorld(benchmark::State& st) {
  QuietUi ui;
  AppState state = WorldState();
  for (auto _ : st) {
    dafif::ReadNavaid(state.dafif, state.Files(), ui);
    dafif::ReadDafifInterFile(state.dafif, state.Files(), ui);
    dafif::ReadSidStarFile(state.dafif, state.Files(), ui);
    dafif::RearrangeStars(state.dafif, ui);
    dafif::RearrangeSids(state.dafif, ui);
    dafif::WriteSidStarFiles(state.dafif, state.Databases(), ui);
  }
  const dafif::DafifTables& t = state.dafif;
  st.counters["star_legs"] = static_cast<double>(t.StarLegs.size());
  st.counters["sid_legs"] = static_cast<double>(t.SidLegs.size());
  st.counters["star_route_legs"] = static_cast<double>(t.StarRoutes.size());
  st.counters["sid_route_legs"] = static_cast<double>(t.SidRoutes.size());
  st.counters["routes"] = static_cast<double>(t.StarRouteStarts.size() + t.SidRouteStarts.size());
}
BENCHMARK(BM_SidStarGroupWorld)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kvt::bench
