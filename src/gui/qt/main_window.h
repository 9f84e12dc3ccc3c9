#pragma once
// frmMain in Qt: the six buttons, the status line and the progress bar, as
// the window model says; every click and close goes to the model. The
// window is the Ui of the runs it starts through the model it holds.
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "io/ui.h"
#include "map_model.h"
#include "window_model.h"
#include "window_view.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace kvt {
struct AppState;
}

namespace kvt::gui {

class Dialogs;
class HelpDialog;
class MapViewDialog;

class MainWindow : public QWidget, public Ui, private desktop::WindowView {
  Q_OBJECT

 public:
  using Run = desktop::WindowModel::Run;
  using DafifCheck = desktop::WindowModel::DafifCheck;
  using XPlaneRun = desktop::WindowModel::XPlaneRun;
  // How the X-Plane folder is chosen (an empty answer: no run).
  using XPlaneFolderChoice = std::function<QString(QWidget* parent)>;
  using DefaultFolder = desktop::WindowModel::DefaultFolder;

  MainWindow(AppState& state, Dialogs& dialogs, QWidget* parent = nullptr);
  ~MainWindow() override;

  void SetAirportRun(Run run) { model_.SetAirportRun(std::move(run)); }
  void SetDafifRun(Run run) { model_.SetDafifRun(std::move(run)); }
  void SetDafifCheck(DafifCheck check) { model_.SetDafifCheck(std::move(check)); }
  void SetXPlaneRun(XPlaneRun run) { model_.SetXPlaneRun(std::move(run)); }
  void SetXPlaneFolderChoice(XPlaneFolderChoice choice) { xplane_folder_choice_ = std::move(choice); }
  void SetDefaultFolder(DefaultFolder folder) { model_.SetDefaultFolder(std::move(folder)); }
  void SetProgramFolderNote(std::string note) { model_.SetProgramFolderNote(std::move(note)); }
  void SetMapLoad(desktop::MapLoad load) { model_.SetMapLoad(std::move(load)); }
  // Drives offered by the folder dialog; empty = the machine's.
  void SetDrives(std::vector<QString> drives) { drives_ = std::move(drives); }
  void SetRepaintInterval(std::chrono::milliseconds interval) { model_.SetRepaintInterval(interval); }

  void SetStartUpTexts() { model_.SetStartUpTexts(); }
  void StartUp() { model_.StartUp(); }
  bool RunInProgress() const { return model_.RunInProgress(); }
  desktop::WindowModel& model() { return model_; }

  // Ui: the model's, callable from a run's worker thread too.
  void SetStatus(std::string_view text) override { model_.SetStatus(text); }
  void SetBarVisible(bool visible) override { model_.SetBarVisible(visible); }
  void SetBar(int percent) override { model_.SetBar(percent); }
  void MessageOk(std::string_view text, std::string_view title = {}) override { model_.MessageOk(text, title); }
  bool AskYesNoCritical(std::string_view text) override { return model_.AskYesNoCritical(text); }
  void Yield() override { model_.Yield(); }
  void SetEnabled(Button button, bool enabled) override { model_.SetEnabled(button, enabled); }
  void Warn(std::string_view text) override { model_.Warn(text); }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  // WindowView
  void SetCaption(desktop::Caption label, const std::string& text) override;
  void SetButtonEnabled(desktop::Command button, bool enabled) override;
  void SetBarShown(bool shown) override;
  void SetBarValue(int percent) override;
  void ShowCentred() override;
  void Close() override;
  void CloseLater() override;
  bool ShowMessage(const desktop::MessageRequest& box) override;
  bool ShowFolderDialog(desktop::FolderDialogModel& dialog) override;
  void ShowEndMessage(const desktop::EndMessage& message) override;
  void ShowMergeDialog(desktop::MergeDialogModel& dialog) override;
  void ShowText(const std::string& title, const std::string& text) override;
  bool OpenInDesktop(const std::string& path) override;
  desktop::DriveList Drives() override;
  std::string ChooseFolder(const std::string& title) override;
  void ShowHelp(const desktop::HelpContent& help) override;
  void CloseHelp() override;
  void ShowMap(desktop::MapModel& map) override;
  void Post(std::function<void()> call) override;
  void StartTimer(int interval_ms) override;
  void StopTimer() override;
  void ProcessEvents() override;
  // The buttons exist before the model sets them; hands the state on.
  AppState& MakeButtons(AppState& state);
  QWidget* MessageParent();
  QPushButton* ButtonFor(desktop::Command button) const;

  Dialogs& dialogs_;
  XPlaneFolderChoice xplane_folder_choice_;
  std::vector<QString> drives_;

  QLabel* Intro1Label;
  QLabel* Label1;
  QLabel* Build;
  QLabel* lblExplain;
  QPushButton* buttons_[desktop::kCommandCount] = {};
  QProgressBar* ShowBar;
  HelpDialog* HelpBox = nullptr;
  QPointer<MapViewDialog> map_;  // while it is open
  QTimer frame_timer_;

  desktop::WindowModel model_;  // last: it sets the controls as it starts
};

}  // namespace kvt::gui
