// kvtdbmanager: the desktop window of the database manager.
#include <QApplication>
#include <QCommandLineParser>
#include <QPixmap>

#include <cstdio>
#include <cstring>
#include <filesystem>

#include "app/app_state.h"
#include "app/dafif_start.h"
#include "dafif/dat/dafif_files.h"
#include "dialogs.h"
#include "main_window.h"
#include "scenery/airport_update.h"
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
  // A screenshot needs no screen.
  if (AskedForScreenshot(argc, argv) && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setApplicationName("kvtdbmanager");
  QApplication::setApplicationVersion("7.73");

  QCommandLineParser parser;
  parser.setApplicationDescription("Korvanta Database Manager: the airport, DAFIF and user waypoint databases.");
  parser.addHelpOption();
  QCommandLineOption home("home", "The program folder (default: the folder of this program).", "DIR");
  QCommandLineOption screenshot("screenshot", "Render the main window into the PNG file FILE and end.", "FILE");
  parser.addOption(home);
  parser.addOption(screenshot);
  parser.process(app);

  // The program folder is absolute from the start: nothing depends on the
  // working directory afterwards.
  std::error_code ec;
  std::filesystem::path folder =
      kvt::gui::PathText(parser.isSet(home) ? parser.value(home) : QCoreApplication::applicationDirPath());
  folder = std::filesystem::absolute(folder, ec).lexically_normal();
  if (ec || !std::filesystem::is_directory(folder, ec)) {
    std::fprintf(stderr, "kvtdbmanager: the program folder %s does not exist\n", folder.c_str());
    return 1;
  }
  std::string folder_text = folder.string();
  while (folder_text.size() > 1 && folder_text.back() == '/') folder_text.pop_back();

  kvt::AppState state;
  state.ProgramFolder = folder_text;
  kvt::gui::Dialogs dialogs;
  kvt::gui::MainWindow window(state, dialogs);
  window.SetAirportRun(kvt::scenery::RunAirportUpdate);
  window.SetDafifCheck(kvt::dafif::CheckDafifFiles);
  window.SetDafifRun(kvt::RunDafifWithStartChecks);
  window.SetDefaultFolder([](kvt::AppState&) { return kvt::gui::WineSimulatorFolder(kvt::gui::DefaultWinePrefix()); });

  if (parser.isSet(screenshot)) return Screenshot(window, parser.value(screenshot));
  window.StartUp();
  return app.exec();
}
