#pragma once
// frmMain's flows without a toolkit: start-up, the buttons' states, the
// updates on a worker thread, Cancel, the end messages, the merge, the
// variation grid, Help, the X-Plane update and the map. The model is the Ui
// of the runs it starts; it speaks to the window through WindowView, and
// the view forwards every click and close here.
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/run_driver.h"
#include "command.h"
#include "io/run_end.h"
#include "io/ui.h"
#include "map_model.h"
#include "run_channel.h"
#include "window_view.h"

namespace kvt {
struct AppState;
}

namespace kvt::desktop {

class WindowModel : public Ui {
 public:
  using Run = std::function<RunEnd(AppState&, Ui&)>;
  using DafifCheck = std::function<bool(AppState&)>;
  // The update from the X-Plane files of a folder.
  using XPlaneRun = std::function<RunEnd(AppState&, Ui&, const std::string& folder)>;
  // The folder the folder dialog starts in when no stored folder is valid.
  using DefaultFolder = std::function<std::string(AppState&)>;

  // Sets the view's texts and states as the window first shows. Construct
  // on the window's thread: that thread is the window's from here on.
  WindowModel(AppState& state, WindowView& view);
  // A run still going stops at its next check point as after a Yes.
  ~WindowModel() override;
  WindowModel(const WindowModel&) = delete;
  WindowModel& operator=(const WindowModel&) = delete;

  void SetAirportRun(Run run) { airport_run_ = std::move(run); }
  void SetDafifRun(Run run) { dafif_run_ = std::move(run); }
  void SetDafifCheck(DafifCheck check) { dafif_check_ = std::move(check); }
  void SetXPlaneRun(XPlaneRun run) { xplane_run_ = std::move(run); }
  void SetDefaultFolder(DefaultFolder folder) { default_folder_ = std::move(folder); }
  // Which program folder is in use and why, for the Help window.
  void SetProgramFolderNote(std::string note) { program_folder_note_ = std::move(note); }
  // How Map View reads the databases.
  void SetMapLoad(MapLoad load) { map_load_ = std::move(load); }
  // Status texts and bar values closer together than this wait for the next
  // frame; the last of a run always shows.
  void SetRepaintInterval(std::chrono::milliseconds interval) { repaint_interval_ = interval; }

  // The start-up texts alone (what the window shows before the settings are read).
  void SetStartUpTexts();
  // Start-up from the texts to the end of the folder dialog or question.
  void StartUp();

  // --- from the view
  void Click(Command button);
  // The user closes the window (or CloseLater does): true when it may
  // close now. During a run the cancel question is asked instead, and a
  // Yes closes the window once the run has ended.
  bool CloseRequested();
  // The timer StartTimer asked for.
  void OnTimer();
  // cmdOpenLog of the end message.
  void OpenRunLog(const std::string& path);
  // The map window was closed by the user.
  void MapClosed();

  bool RunInProgress() const { return running_; }
  bool Enabled(Command button) const { return enabled_[static_cast<std::size_t>(button)]; }
  MapModel* Map() const { return map_.get(); }

  // Ui: callable from the run's worker thread and from the window's thread.
  void SetStatus(std::string_view text) override;
  void SetBarVisible(bool visible) override;
  void SetBar(int percent) override;
  void MessageOk(std::string_view text, std::string_view title = {}) override;
  bool AskYesNoCritical(std::string_view text) override;
  void Yield() override;
  void SetEnabled(Button button, bool enabled) override;
  void Warn(std::string_view text) override;

 private:
  struct RunButtons {
    Command own;
    Command other;
    bool other_was_enabled;
    bool userwp_was_enabled;
  };

  void cmdWorldClick();
  void cmdAllDafifClick();
  void cmdXPlaneClick();
  void cmdUserWPClick();
  void cmdMagVarClick();
  void cmdMapClick();
  void cmdExitClick();
  void cmdHelpClick();

  void Enable(Command button, bool enabled);
  void ShowFolderDialog(const std::string& start_folder);
  void StartRun(Command own, Command other, const Run& run, const char* name, const char* log_name);
  void RunEnded(const RunReport& report);
  void FinishRun();
  // The cancel question; during a run its Yes is honoured at the run's next
  // check point, and closing then closes the window once the run has ended.
  // True for Yes.
  bool AskCancel(bool closing);
  void Message(const std::string& text, MessageIcon icon, const std::string& title = {});
  void PaintFrame();
  void ApplyBarVisible(bool visible);
  void ApplyEnabled(Button button, bool enabled);
  bool OnWindowThread() const;

  AppState& state_;
  WindowView& view_;
  std::thread::id window_thread_;
  Run airport_run_;
  Run dafif_run_;
  DafifCheck dafif_check_;
  XPlaneRun xplane_run_;
  DefaultFolder default_folder_;
  MapLoad map_load_ = LoadMapDrawing;
  std::string program_folder_note_;
  std::unique_ptr<MapModel> map_;  // while it is open

  bool enabled_[kCommandCount] = {};
  std::string status_shown_;
  bool bar_visible_ = false;
  // The DAFIF button's state before an X-Plane update, which holds it too.
  bool dafif_before_xplane_ = false;

  bool running_ = false;
  bool close_after_run_ = false;
  bool question_open_ = false;
  bool cancel_confirmed_ = false;  // a Yes during this run
  bool bar_hidden_by_cancel_ = false;
  bool end_waits_for_question_ = false;
  RunButtons run_buttons_{};
  std::string run_name_;
  std::string run_log_;
  RunReport report_;
  std::thread worker_;

  RunChannel channel_;
  std::chrono::milliseconds repaint_interval_{30};
  std::chrono::steady_clock::time_point last_repaint_{};
};

}  // namespace kvt::desktop
