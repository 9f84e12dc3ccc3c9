// The whole airport update on a world-size scenery: library, 150 BGL files,
// post-processing and the nine databases.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "app/airport_update_run.h"
#include "app/app_state.h"
#include "app/settings.h"
#include "support/recording_ui.h"
#include "support/temp_folder.h"
#include "support/world_scenery.h"

namespace {

using namespace kvt::test;

const TempFolder& WorldSim() {
  static const TempFolder folder;
  static const bool written = [] {
    WriteWorldSimFolder(folder / "FS9");
    return true;
  }();
  (void)written;
  return folder;
}

void BM_AirportUpdateWorld(benchmark::State& bench) {
  const TempFolder& sim = WorldSim();
  for (auto _ : bench) {
    bench.PauseTiming();
    TempFolder home;
    auto state = std::make_unique<kvt::AppState>();
    state->program_folder = home.str();
    kvt::EnsureDatabaseFolder(*state);
    kvt::AcceptSimulatorFolder(*state, (sim / "FS9").string());
    RecordingUi ui;
    bench.ResumeTiming();
    kvt::RunAirportUpdate(*state, ui);
    bench.PauseTiming();
    bench.counters["airports"] = static_cast<double>(state->scenery.AirportTable.size());
    bench.counters["ils"] = static_cast<double>(state->scenery.IlsTable.size());
    state.reset();
    bench.ResumeTiming();
  }
}
BENCHMARK(BM_AirportUpdateWorld)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
