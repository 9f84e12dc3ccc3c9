// kvtdbmanager.exe: the desktop window of the database manager on Windows.
#include "win_system.h"
// The rest of the system's headers after it.
#include <objbase.h>
#include <ole2.h>

#include <string>
#include <vector>

#include "app/airport_update_run.h"
#include "app/app_state.h"
#include "app/dafif_start.h"
#include "app/dafif_update_run.h"
#include "app/program_folder_rule.h"
#include "app/program_folder_start.h"
#include "app/xplane_run.h"
#include "io/platform/memory.h"
#include "io/platform/program_location.h"
#include "kvt_version.h"
#include "win_gdiplus.h"
#include "win_main_window.h"
#include "win_message_box.h"
#include "win_simulator_registry.h"
#include "win_text.h"
#include "window_model.h"
#include "window_texts.h"

namespace {

struct Options {
  std::string home;        // --home DIR
  std::string screenshot;  // --screenshot FILE
  std::string note;        // --help, --version: said, then the program ends
  std::string error;
};

constexpr const char* kUsage =
    "kvtdbmanager [--home DIR] [--screenshot FILE] [--help] [--version]\n"
    "--home DIR: the program folder (default: the program's own folder)\n"
    "--screenshot FILE: the main window as it first shows, as a PNG file";

Options ReadOptions(const std::vector<std::string>& args) {
  Options o;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& a = args[i];
    // "--name VALUE" or "--name=VALUE".
    const auto take = [&](const std::string& name, std::string& value) {
      if (a == name && i + 1 < args.size()) {
        value = args[++i];
        return true;
      }
      if (a.rfind(name + "=", 0) != 0) return false;
      value = a.substr(name.size() + 1);
      return true;
    };
    if (take("--home", o.home) || take("--screenshot", o.screenshot)) continue;
    if (a == "--help" || a == "-h") {
      o.note = std::string("Korvanta Database Manager: the airport, DAFIF and user waypoint databases.\n") + kUsage;
      break;
    }
    if (a == "--version") {
      o.note = std::string("kvtdbmanager ") + KVT_VERSION;
      break;
    }
    o.error = "Unknown option: " + a + "\n" + kUsage;
    break;
  }
  return o;
}

void Fail(const std::string& text) {
  kvt::win32::MessageOk(nullptr, kvt::win32::ShownText(text), kvt::win32::Wide(kvt::desktop::kDefaultTitle),
                        kvt::win32::BoxIcon::Critical);
}

int RunLoop(kvt::win32::MainWindow& window) {
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    if (window.TranslateDialogMessage(msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return static_cast<int>(msg.wParam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  // The same allocator setting as kvtdb: a run's stages, and the runs after
  // it, reuse the memory the stages before them freed.
  kvt::platform::KeepFreedMemoryForReuse();
  const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES | ICC_PROGRESS_CLASS |
                                                                        ICC_TREEVIEW_CLASSES | ICC_LISTVIEW_CLASSES};
  InitCommonControlsEx(&controls);
  // The folder chooser of the X-Plane update is a shell dialog.
  OleInitialize(nullptr);
  ULONG_PTR gdiplus = 0;
  const Gdiplus::GdiplusStartupInput gdiplus_input;
  Gdiplus::GdiplusStartup(&gdiplus, &gdiplus_input, nullptr);

  int result = 1;
  const Options options = ReadOptions(kvt::platform::Utf8Arguments(0, nullptr));
  // The program folder is absolute from the start: nothing depends on the
  // working directory afterwards.
  const kvt::ProgramFolderStart start = kvt::ChooseProcessStartFolder(options.home);
  kvt::AppState state;
  if (!options.note.empty()) {
    kvt::win32::MessageOk(nullptr, kvt::win32::ShownText(options.note), kvt::win32::Wide(kvt::desktop::kDefaultTitle),
                          kvt::win32::BoxIcon::Information);
    result = 0;
  } else if (!options.error.empty()) {
    Fail(options.error);
  } else if (std::string error = kvt::EnterProgramFolder(state, start); !error.empty()) {
    Fail(error);
  } else {
    kvt::win32::MainWindow window(instance);
    {
      kvt::desktop::WindowModel model(state, window);
      window.Bind(&model);
      model.SetProgramFolderNote(kvt::DescribeProgramFolder(start.choice));
      model.SetAirportRun(kvt::RunAirportUpdate);
      model.SetDafifCheck(kvt::CheckDafifFiles);
      model.SetDafifRun(kvt::RunDafifWithStartChecks);
      model.SetXPlaneRun(kvt::RunXPlaneUpdate);
      model.SetDefaultFolder([](kvt::AppState& s) { return kvt::win32::RegistrySimulatorFolder(s); });
      if (!options.screenshot.empty()) {
        model.SetStartUpTexts();
        window.ShowCentred();
        window.ProcessEvents();
        result = window.SaveScreenshot(kvt::win32::Wide(options.screenshot)) ? 0 : 1;
      } else {
        model.StartUp();
        result = RunLoop(window);
      }
      window.Unbind();
    }
  }
  Gdiplus::GdiplusShutdown(gdiplus);
  OleUninitialize();
  return result;
}
