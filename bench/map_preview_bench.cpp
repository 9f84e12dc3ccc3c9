// kvtdb preview on world-size databases: the DAFIF update and the airport
// update of the generated world, then the chart as SVG, at its default
// extent and of the whole world; reading the databases included.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "app/airport_update_run.h"
#include "app/app_state.h"
#include "app/dafif_update_run.h"
#include "app/settings.h"
#include "readback/map_drawing.h"
#include "readback/map_painter.h"
#include "readback/svg_canvas.h"
#include "support/dafif_builder.h"
#include "support/recording_ui.h"
#include "support/silent_ui.h"
#include "support/temp_folder.h"
#include "support/world_dafif.h"
#include "support/world_scenery.h"

namespace {

using namespace kvt;

// A program folder whose databases the world's updates wrote; made once.
const test::TempFolder& WorldDatabases() {
  static const test::TempFolder home;
  static const bool made = [] {
    test::WriteDafifFolder((home / "Dafif").string(), test::WorldDafifSet());
    test::WriteFile(home / "magvar.swf", test::MagVarGridFile());
    test::WriteWorldSimFolder(home / "FS9");
    auto state = std::make_unique<AppState>();
    state->program_folder = home.str();
    EnsureDatabaseFolder(*state);
    AcceptSimulatorFolder(*state, (home / "FS9").string());
    test::RecordingUi ui;
    RunAirportUpdate(*state, ui);
    test::SilentUi quiet;
    RunDafifUpdate(*state, quiet);
    return true;
  }();
  (void)made;
  return home;
}

void Preview(benchmark::State& bench, bool whole_world) {
  const std::string folder = (WorldDatabases() / "Database").string();
  std::size_t bytes = 0, shapes = 0, labels = 0, primitives = 0;
  for (auto _ : bench) {
    std::vector<std::string> problems;
    readback::MapDrawing d = readback::BuildMapDrawing(readback::ReadMapSources(folder, problems));
    bool partial = false;
    readback::GeoBox box = whole_world ? readback::GeoBox{-90, -180, 90, 180} : readback::ChartExtent(d, partial);
    readback::ChartOptions options;
    options.legend_width = 230;
    readback::PaintCount count;
    std::string svg = readback::MapSvg(d, readback::FitView(box, 1190, 900), readback::kAllLayers, options, &count);
    bytes = svg.size();
    shapes = count.shapes;
    labels = count.labels;
    primitives = d.primitives.size();
    benchmark::DoNotOptimize(svg);
  }
  bench.counters["svg_MB"] = static_cast<double>(bytes) / 1e6;
  bench.counters["shapes"] = static_cast<double>(shapes);
  bench.counters["labels"] = static_cast<double>(labels);
  bench.counters["primitives"] = static_cast<double>(primitives);
}

void BM_PreviewWorldSvgDefault(benchmark::State& bench) { Preview(bench, false); }
BENCHMARK(BM_PreviewWorldSvgDefault)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PreviewWorldSvgWholeWorld(benchmark::State& bench) { Preview(bench, true); }
BENCHMARK(BM_PreviewWorldSvgWholeWorld)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
