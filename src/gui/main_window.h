#pragma once
// frmMain: the six buttons, the status line and the progress bar; start-up,
// the two update runs, Cancel, Help and Exit. The window is the Ui of the
// runs it starts; a run goes on a worker thread and the window stays alive.
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "app/run_driver.h"
#include "end_message.h"
#include "io/run_end.h"
#include "io/ui.h"
#include "map_view.h"
#include "run_channel.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace kvt {
struct AppState;
}

namespace kvt::gui {

using desktop::RunChannel;

class Dialogs;
class HelpDialog;

inline const char* const kIntroText = "Korvanta 7.73";
inline const char* const kBuildText = "Copyright (C) the Korvanta authors (Build: 191106)";
inline const char* const kExplainText =
    "This program reads Flight Simulator's Airport and Facility Data files"
    " as well as DAFIF files and updates the Korvanta databases."
    " Run this program after you have installed new scenery files or if"
    " you have downloaded new DAFIF files.";
inline const char* const kAskForFolder = "Please specify path for FS2004 manually!";

class MainWindow : public QWidget, public Ui {
  Q_OBJECT

 public:
  using Run = std::function<RunEnd(AppState&, Ui&)>;
  using DafifCheck = std::function<bool(AppState&)>;
  // The update from the X-Plane files of a folder, and how the folder is chosen
  // (an empty answer: no run).
  using XPlaneRun = std::function<RunEnd(AppState&, Ui&, const std::string& folder)>;
  using XPlaneFolderChoice = std::function<QString(QWidget* parent)>;
  // The folder the folder dialog starts in when no stored folder is valid.
  using DefaultFolder = std::function<std::string(AppState&)>;

  MainWindow(AppState& state, Dialogs& dialogs, QWidget* parent = nullptr);
  ~MainWindow() override;

  void SetAirportRun(Run run) { airport_run_ = std::move(run); }
  void SetDafifRun(Run run) { dafif_run_ = std::move(run); }
  void SetDafifCheck(DafifCheck check) { dafif_check_ = std::move(check); }
  void SetXPlaneRun(XPlaneRun run) { xplane_run_ = std::move(run); }
  void SetXPlaneFolderChoice(XPlaneFolderChoice choice) { xplane_folder_choice_ = std::move(choice); }
  void SetDefaultFolder(DefaultFolder folder) { default_folder_ = std::move(folder); }
  // Which program folder is in use and why, for the Help window.
  void SetProgramFolderNote(std::string note) { program_folder_note_ = std::move(note); }
  // How Map View reads the databases.
  void SetMapLoad(MapLoad load) { map_load_ = std::move(load); }
  // Drives offered by the folder dialog; empty = the machine's.
  void SetDrives(std::vector<QString> drives) { drives_ = std::move(drives); }

  // The start-up texts alone (what the window shows before the settings are read).
  void SetStartUpTexts();
  // Start-up from the texts to the end of the folder dialog or question.
  void StartUp();

  bool RunInProgress() const { return running_; }
  // Status texts and bar values closer together than this wait for the next
  // frame; the last of a run always shows.
  void SetRepaintInterval(std::chrono::milliseconds interval) { repaint_interval_ = interval; }

  // Ui: callable from the run's worker thread and from the window's thread.
  void SetStatus(std::string_view text) override;
  void SetBarVisible(bool visible) override;
  void SetBar(int percent) override;
  void MessageOk(std::string_view text, std::string_view title = {}) override;
  bool AskYesNoCritical(std::string_view text) override;
  void Yield() override;
  void SetEnabled(Button button, bool enabled) override;
  void Warn(std::string_view text) override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void cmdWorldClick();
  void cmdAllDafifClick();
  void cmdXPlaneClick();
  void cmdUserWPClick();
  void cmdMagVarClick();
  void cmdMapClick();
  void cmdCancelClick();
  void cmdExitClick();
  void cmdHelpClick();

  struct RunButtons {
    QPushButton* own;
    QPushButton* other;
    bool other_was_enabled;
    bool userwp_was_enabled;
  };

  void StartRun(QPushButton* own, QPushButton* other, const Run& run, const char* name, const char* log_name);
  void RunEnded(const RunReport& report);
  void FinishRun();
  // The cancel question; during a run its Yes is honoured at the run's next
  // check point, and closing then closes the window once the run has ended.
  // True for Yes.
  bool AskCancel(bool closing);
  void ShowEndMessage(const RunOutcome& outcome, const std::vector<std::string>& warnings);
  // In the desktop's viewer, else in a read-only text window.
  void OpenRunLog(const QString& path);
  // A message box of the window's own, on the window's thread.
  void Message(const QString& text, QMessageBox::Icon icon, const QString& title = {});
  void ShowFolderDialog(const std::string& start_folder);
  void PaintFrame();
  void FlushStatus();
  void ApplyBarVisible(bool visible);
  void ApplyEnabled(Button button, bool enabled);
  bool OnWindowThread() const;
  QPushButton* ButtonFor(Button button) const;
  QWidget* MessageParent();

  AppState& state_;
  Dialogs& dialogs_;
  Run airport_run_;
  Run dafif_run_;
  DafifCheck dafif_check_;
  XPlaneRun xplane_run_;
  XPlaneFolderChoice xplane_folder_choice_;
  // The DAFIF button's state before an X-Plane update, which holds it too.
  bool dafif_before_xplane_ = false;
  DefaultFolder default_folder_;
  std::vector<QString> drives_;

  QLabel* Intro1Label;
  QLabel* Label1;
  QLabel* Build;
  QLabel* lblExplain;
  QPushButton* cmdWorld;
  QPushButton* cmdAllDafif;
  QPushButton* cmdXPlane;
  QPushButton* cmdUserWP;
  QPushButton* cmdMagVar;
  QPushButton* cmdMap;
  QPushButton* cmdCancel;
  QPushButton* cmdExit;
  QPushButton* cmdHelp;
  QProgressBar* ShowBar;
  HelpDialog* HelpBox = nullptr;
  QPointer<MapViewDialog> map_;  // while it is open
  MapLoad map_load_ = LoadMapDrawing;
  std::string program_folder_note_;

  bool running_ = false;
  bool close_after_run_ = false;
  bool question_open_ = false;
  bool cancel_confirmed_ = false;  // a Yes during this run
  bool bar_hidden_by_cancel_ = false;
  bool end_waits_for_question_ = false;
  RunButtons run_buttons_{};
  QString run_name_;
  QString run_log_;
  RunReport report_;
  std::thread worker_;

  RunChannel channel_;
  QTimer frame_timer_;
  std::chrono::milliseconds repaint_interval_{30};
  std::chrono::steady_clock::time_point last_repaint_{};
};

}  // namespace kvt::gui
