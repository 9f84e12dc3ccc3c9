#pragma once
// A program folder with its window, and helpers to reach the controls.
#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QtTest>

#include <functional>
#include <memory>

#include "app/app_state.h"
#include "main_window.h"
#include "scripted_dialogs.h"
#include "support/temp_folder.h"

namespace kvt::test {

struct WindowFixture {
  TempFolder home;
  TempFolder drive;  // the one drive the folder dialog offers
  AppState state;
  ScriptedDialogs dialogs;
  std::unique_ptr<gui::MainWindow> window;

  WindowFixture() {
    state.program_folder = home.str();
    window = std::make_unique<gui::MainWindow>(state, dialogs);
    window->SetDrives({QString::fromStdString(drive.str())});
  }

  template <typename T = QPushButton>
  T* Control(const char* name) const {
    return window->findChild<T*>(name);
  }
  bool Enabled(const char* name) const { return Control(name)->isEnabled(); }
  QString Status() const { return Control<QLabel>("lblExplain")->text(); }
  // A folder on the drive that holds scenery.cfg.
  std::string Simulator(const char* rel = "FS9") const {
    WriteFile(drive / rel / "scenery.cfg", "[General]\r\n");
    return (drive / rel).string();
  }
  void WriteSettings(const std::string& fspath) const {
    WriteFile(home / "kvtdbmanager.ini",
              "URL=https://example.org/products/digitalaero/index.cfm\r\nFSPATH=" + fspath + "\r\n");
  }
  std::string Settings() const { return ReadFile(home / "kvtdbmanager.ini"); }

  // Runs the action on the window's thread, waiting for it: what a run's
  // hook does to press buttons and read the window at a moment of the run.
  void OnWindow(const std::function<void()>& action) const {
    if (QThread::currentThread() == window->thread())
      action();
    else
      QMetaObject::invokeMethod(window.get(), action, Qt::BlockingQueuedConnection);
  }
  // Turns the event loop until the run started last has ended.
  void WaitForRunEnd() const { QTRY_VERIFY_WITH_TIMEOUT(!window->RunInProgress(), 60000); }
};

}  // namespace kvt::test
