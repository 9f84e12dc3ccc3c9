// Reading a world-size scenery: about 24,000 airports in 150 files, with
// runways, frequencies, parking spots, taxiways, polygons, ILS and markers.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/app_state.h"
#include "io/run_log.h"
#include "scenery/bgl/bgl_reader.h"
#include "scenery/kvt/airport_databases.h"
#include "support/bgl_builder.h"
#include "support/recording_ui.h"
#include "support/temp_folder.h"
#include "support/world_scenery.h"

namespace {

using namespace kvt::test;

const std::vector<Bytes>& World() {
  static const std::vector<Bytes> files = [] {
    std::vector<Bytes> v;
    for (int f = 0; f < kWorldFiles; ++f) v.push_back(WorldSceneryFile(f));
    return v;
  }();
  return files;
}

void BM_ReadWorldScenery(benchmark::State& bench) {
  const auto& files = World();
  for (auto _ : bench) {
    bench.PauseTiming();
    TempFolder tmp;
    auto state = std::make_unique<kvt::AppState>();
    state->program_folder = tmp.str();
    kvt::EnsureDatabaseFolder(*state);
    kvt::OpenLogFile(state->log, state->paths, state->ProgramFile(kvt::kAirportLogName));
    state->scenery.ResetForRun();
    kvt::BackupAndOpenAirportDatabases(state->airport_run.dbs, state->paths, state->Folder());
    RecordingUi ui;
    bench.ResumeTiming();
    for (int f = 0; f < kWorldFiles; ++f) {
      kvt::scenery::BglFileInfo info{"WORLD" + std::to_string(f) + ".BGL", 1, false};
      kvt::scenery::ReadBglSections(state->scenery, state->airport_run.dbs, state->log, ui, info, info.BglFileName,
                                    files[static_cast<std::size_t>(f)]);
    }
    state->airport_run.dbs.CloseAll();
    kvt::CloseLog(state->log);
    bench.counters["airports"] = static_cast<double>(state->scenery.AirportTable.size());
    bench.counters["ils"] = static_cast<double>(state->scenery.IlsTable.size());
    bench.counters["taxi_paths"] = static_cast<double>(state->airport_run.dbs.taxi_count);
    bench.PauseTiming();
    state.reset();
    bench.ResumeTiming();
  }
}
BENCHMARK(BM_ReadWorldScenery)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
