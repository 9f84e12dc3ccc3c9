// kvtdbmanager: the desktop window of the database manager.
#include <QApplication>
#include <QCommandLineParser>
#include <QPixmap>

#include <cstdio>
#include <cstring>
#include <filesystem>

#include "app/airport_update_run.h"
#include "app/app_state.h"
#include "app/dafif_start.h"
#include "app/dafif_update_run.h"
#include "app/program_folder_rule.h"
#include "app/program_folder_start.h"
#include "app/xplane_run.h"
#include "dialogs.h"
#include "io/platform/memory.h"
#include "kvt_version.h"
#include "main_window.h"
#include "texts.h"
#include "wine_registry.h"

namespace {

bool AskedForScreenshot(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::strncmp(argv[i], "--screenshot", 12) == 0) return true;
  return false;
}

// The main window as it first shows, rendered into a PNG file.
int Screenshot(kvt::gui::MainWindow& window, const QString& file) {
  window.SetStartUpTexts();
  window.show();
  QApplication::processEvents();
  if (!window.grab().save(file, "PNG")) {
    std::fprintf(stderr, "kvtdbmanager: cannot write %s\n", kvt::gui::PathText(file).c_str());
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // The same allocator setting as kvtdb: a run's stages, and the runs after
  // it, reuse the memory the stages before them freed.
  kvt::platform::KeepFreedMemoryForReuse();
  // A screenshot needs no screen.
  if (AskedForScreenshot(argc, argv) && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setApplicationName("kvtdbmanager");
  QApplication::setApplicationVersion(KVT_VERSION);

  QCommandLineParser parser;
  parser.setApplicationDescription("Korvanta Database Manager: the airport, DAFIF and user waypoint databases.");
  parser.addHelpOption();
  parser.addVersionOption();
  QCommandLineOption home("home",
                          "The program folder (default: the program's own folder when it holds kvtdbmanager.ini or "
                          "Database, else the per-user data folder).",
                          "DIR");
  QCommandLineOption screenshot("screenshot", "Render the main window into the PNG file FILE and end.", "FILE");
  parser.addOption(home);
  parser.addOption(screenshot);
  parser.process(app);

  // The program folder is absolute from the start: nothing depends on the
  // working directory afterwards.
  const kvt::ProgramFolderStart start =
      kvt::ChooseProcessStartFolder(parser.isSet(home) ? kvt::gui::PathText(parser.value(home)) : "");
  kvt::AppState state;
  if (std::string error = kvt::EnterProgramFolder(state, start); !error.empty()) {
    std::fprintf(stderr, "kvtdbmanager: %s\n", error.c_str());
    return 1;
  }
  kvt::gui::Dialogs dialogs;
  kvt::gui::MainWindow window(state, dialogs);
  window.SetProgramFolderNote(kvt::DescribeProgramFolder(start.choice));
  window.SetAirportRun(kvt::RunAirportUpdate);
  window.SetDafifCheck(kvt::CheckDafifFiles);
  window.SetDafifRun(kvt::RunDafifWithStartChecks);
  window.SetXPlaneRun(kvt::RunXPlaneUpdate);
  window.SetDefaultFolder([](kvt::AppState&) { return kvt::gui::WineSimulatorFolder(kvt::gui::DefaultWinePrefix()); });

  if (parser.isSet(screenshot)) return Screenshot(window, parser.value(screenshot));
  window.StartUp();
  return app.exec();
}
