// The airport update on the world-size scenery (1x and 8x), once in the window
// (offscreen, on its worker thread, painting its status line and bar, up to
// its end message) and once as kvtdb runs it, with the ratio of the two.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QPushButton>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <thread>

#include "app/airport_update_run.h"
#include "app/app_state.h"
#include "app/run_driver.h"
#include "app/settings.h"
#include "dialogs.h"
#include "io/platform/memory.h"
#include "io/ui.h"
#include "main_window.h"
#include "scenery/airport_update.h"
#include "support/sample_scenery.h"
#include "support/silent_ui.h"
#include "support/temp_folder.h"
#include "support/world_scenery.h"

namespace {

using namespace kvt::test;
using Clock = std::chrono::steady_clock;

// The world-size scenery at 1x and 8x, each written once.
const TempFolder& WorldSim(int scale) {
  static std::map<int, TempFolder> folders;
  auto [at, added] = folders.try_emplace(scale);
  if (added) WriteWorldSimFolder(at->second / "FS9", kWorldFiles * scale);
  return at->second;
}

// The sample scenery: so small that a run shows the window's fixed cost.
const TempFolder& SampleSim() {
  static const TempFolder folder;
  static const bool written = [] {
    WriteSampleSimFolder(folder / "FS9");
    return true;
  }();
  (void)written;
  return folder;
}

// The end message is built and shown, and closed at once; the run has
// ended for the user when it shows.
class ClosingDialogs : public kvt::gui::Dialogs {
 public:
  Clock::time_point shown{};
  int ShowModal(QDialog& dialog) override {
    dialog.show();
    shown = Clock::now();
    dialog.accept();
    return dialog.result();
  }
};

std::unique_ptr<kvt::AppState> FreshState(const TempFolder& home, const TempFolder& sim) {
  auto state = std::make_unique<kvt::AppState>();
  state->program_folder = home.str();
  kvt::EnsureDatabaseFolder(*state);
  kvt::AcceptSimulatorFolder(*state, (sim / "FS9").string());
  return state;
}

// What kvtdb --quiet shows: nothing.
using QuietUi = kvt::test::SilentUi;

// The run of kvtdb: the same driver and update with a silent terminal. It
// runs on a thread of its own as the window's run does: memory that this
// process's earlier runs left to the benchmark's own thread would otherwise
// make it look faster than kvtdb, a fresh process, ever is.
double CliSeconds(const TempFolder& sim) {
  TempFolder home;
  auto state = FreshState(home, sim);
  QuietUi ui;
  const auto start = Clock::now();
  std::thread([&] { kvt::DriveRun(*state, ui, kvt::RunAirportUpdate); }).join();
  return std::chrono::duration<double>(Clock::now() - start).count();
}

double WindowSeconds(const TempFolder& sim) {
  TempFolder home;
  auto state = FreshState(home, sim);
  ClosingDialogs dialogs;
  kvt::gui::MainWindow window(*state, dialogs);
  window.SetAirportRun(kvt::RunAirportUpdate);
  window.SetStartUpTexts();
  window.SetEnabled(kvt::Button::World, true);
  window.show();
  QApplication::processEvents();
  auto* world = window.findChild<QPushButton*>("cmdWorld");
  const auto start = Clock::now();
  world->click();
  // The window's own event loop, as the program runs it, until the run has ended.
  QEventLoop loop;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (!window.RunInProgress()) loop.quit();
  });
  poll.start(5);
  loop.exec();
  return std::chrono::duration<double>(dialogs.shown - start).count();
}

// The first run of the process on the sample, as a user's first click
// after the start: what the window does once per process shows here.
void BM_FirstRunWindowVsCli(benchmark::State& bench) {
  CliSeconds(SampleSim());  // the scenery in the file cache for both
  double cli = 0, window = 0;
  for (auto _ : bench) {
    window = WindowSeconds(SampleSim());
    cli = CliSeconds(SampleSim());
    bench.SetIterationTime(window);
  }
  bench.counters["cli_ms"] = 1000 * cli;
  bench.counters["window_ms"] = 1000 * window;
  std::printf("airport update, sample, first run of the process: window %.1f ms, kvtdb %.1f ms\n", 1000 * window,
              1000 * cli);
}
BENCHMARK(BM_FirstRunWindowVsCli)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

void BM_AirportUpdateWindowVsCli(benchmark::State& bench) {
  const int scale = static_cast<int>(bench.range(0));
  const TempFolder& sim = WorldSim(scale);
  CliSeconds(sim);  // the scenery in the file cache for both
  double cli = 0, window = 0;
  for (auto _ : bench) {
    const double c = CliSeconds(sim);
    const double w = WindowSeconds(sim);
    bench.SetIterationTime(w);
    cli += c;
    window += w;
  }
  const auto n = static_cast<double>(bench.iterations());
  bench.counters["cli_ms"] = 1000 * cli / n;
  bench.counters["window_ms"] = 1000 * window / n;
  bench.counters["window_to_cli"] = window / cli;
  std::printf("airport update, world %dx: window %.0f ms, kvtdb %.0f ms, window/kvtdb = %.2fx (at most 1.2x)\n", scale,
              1000 * window / n, 1000 * cli / n, window / cli);
}
BENCHMARK(BM_AirportUpdateWindowVsCli)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  kvt::platform::KeepFreedMemoryForReuse();  // as both programs set their process up
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
