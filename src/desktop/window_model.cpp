#include "window_model.h"

#include <algorithm>
#include <filesystem>

#include "app/app_state.h"
#include "app/cancel.h"
#include "app/magvar_update.h"
#include "app/settings.h"
#include "app/userwp_messages.h"
#include "end_outcome.h"
#include "folder_dialog_model.h"
#include "geo/calendar_date.h"
#include "help_page.h"
#include "io/platform/native_text.h"
#include "io/run_log.h"
#include "io/text.h"
#include "merge_dialog_model.h"
#include "window_texts.h"
#include "xplane/xplane_update.h"

namespace kvt::desktop {

namespace {

// About 30 frames a second, whatever the run sends.
constexpr int kFrameInterval = 33;

std::string WithLineBreaks(std::string_view text) {
  std::string t(text);
  std::replace(t.begin(), t.end(), '\r', '\n');
  return t;
}

// A path text without "." and ".." parts, doubled or trailing separators.
std::string CleanPath(const std::string& text) {
  std::filesystem::path p = platform::PathFromUtf8(text).lexically_normal();
  if (p.has_relative_path() && !p.has_filename()) p = p.parent_path();
  return platform::Utf8FromPath(p);
}

bool FileThere(const std::string& path) {
  std::error_code ec;
  return !path.empty() && std::filesystem::exists(platform::PathFromUtf8(path), ec);
}

Command CommandOf(Button button) {
  switch (button) {
    case Button::World:
      return Command::cmdWorld;
    case Button::AllDafif:
      return Command::cmdAllDafif;
    case Button::UserWP:
      return Command::cmdUserWP;
    case Button::Cancel:
      return Command::cmdCancel;
    case Button::Exit:
      return Command::cmdExit;
    case Button::Help:
      return Command::cmdHelp;
  }
  return Command::cmdHelp;
}

}  // namespace

WindowModel::WindowModel(AppState& state, WindowView& view)
    : state_(state),
      view_(view),
      window_thread_(std::this_thread::get_id()),
      channel_([this](std::function<void()> call) { view_.Post(std::move(call)); }) {
  for (std::size_t b = 0; b < kCommandCount; ++b)
    Enable(static_cast<Command>(b), EnabledAtStart(static_cast<Command>(b)));
  view_.SetCaption(Caption::Label1, kCaptionText);
  view_.SetBarValue(0);
  view_.SetBarShown(false);
}

WindowModel::~WindowModel() {
  // A run still going stops at its next check point as after a Yes.
  channel_.Close();
  if (worker_.joinable()) worker_.join();
}

void WindowModel::Enable(Command button, bool enabled) {
  enabled_[static_cast<std::size_t>(button)] = enabled;
  view_.SetButtonEnabled(button, enabled);
}

void WindowModel::SetStartUpTexts() {
  view_.SetCaption(Caption::Intro1Label, kIntroText);
  view_.SetCaption(Caption::Build, kBuildText);
  SetStatus(kExplainText);
  PaintFrame();
}

void WindowModel::StartUp() {
  // A set of databases an earlier run left half in place is completed first.
  RecoverAtStart(state_);
  Settings& s = state_.settings;
  SetStartUpTexts();
  s.FSPath.clear();
  s.IniFSPath.clear();
  ReadSettings(state_);
  if (dafif_check_ && dafif_check_(state_)) Enable(Command::cmdAllDafif, true);
  // Shown before the question and the folder dialog, which open centred over it.
  view_.ShowCentred();

  if (!s.IniFSPath.empty() && (s.IniFSPath.back() == '/' || s.IniFSPath.back() == '\\')) s.IniFSPath.pop_back();
  if (state_.paths.FileExists(s.IniFSPath + "/scenery.cfg")) {
    s.FSPath = s.IniFSPath;
    ShowFolderDialog(s.FSPath);
    return;
  }
  if (AskYesNoCritical(kAskForFolder)) {
    ShowFolderDialog(default_folder_ ? default_folder_(state_) : std::string());
    return;
  }
  s.IniFSPath = s.FSPath;
  s.FSPath = "/";
  s.StockScenery = UpperCase(s.FSPath) + "Scenery";
}

void WindowModel::ShowFolderDialog(const std::string& start_folder) {
  DriveList drives = view_.Drives();
  FolderDialogModel dialog(state_, std::move(drives.roots), std::move(drives.home));
  dialog.SetFolder(start_folder);
  if (view_.ShowFolderDialog(dialog) && dialog.Accepted()) Enable(Command::cmdWorld, true);
}

void WindowModel::Click(Command button) {
  switch (button) {
    case Command::cmdWorld:
      return cmdWorldClick();
    case Command::cmdAllDafif:
      return cmdAllDafifClick();
    case Command::cmdXPlane:
      return cmdXPlaneClick();
    case Command::cmdUserWP:
      return cmdUserWPClick();
    case Command::cmdMagVar:
      return cmdMagVarClick();
    case Command::cmdMap:
      return cmdMapClick();
    case Command::cmdCancel:
      AskCancel(false);
      return;
    case Command::cmdExit:
      return cmdExitClick();
    case Command::cmdHelp:
      return cmdHelpClick();
  }
}

// --- runs -------------------------------------------------------------

void WindowModel::cmdWorldClick() {
  StartRun(Command::cmdWorld, Command::cmdAllDafif, airport_run_, "airport update", kAirportLogName);
}

void WindowModel::cmdAllDafifClick() {
  StartRun(Command::cmdAllDafif, Command::cmdWorld, dafif_run_, "DAFIF update", kDafifLogName);
}

void WindowModel::cmdXPlaneClick() {
  if (running_ || !xplane_run_) return;
  const std::string path = view_.ChooseFolder(kXPlaneFolderTitle);
  if (path.empty()) return;
  dafif_before_xplane_ = Enabled(Command::cmdAllDafif);
  Enable(Command::cmdAllDafif, false);
  StartRun(
      Command::cmdXPlane, Command::cmdWorld, [run = xplane_run_, path](AppState& s, Ui& u) { return run(s, u, path); },
      "X-Plane update", xplane::kXPlaneLogName);
  if (!running_) Enable(Command::cmdAllDafif, dafif_before_xplane_);
}

void WindowModel::StartRun(Command own, Command other, const Run& run, const char* name, const char* log_name) {
  if (running_ || !run) return;
  if (std::string problem = PrepareDatabaseFolder(state_); !problem.empty()) {
    problem[0] = AsciiUpper(problem[0]);
    Message(problem + ": nothing is changed.", MessageIcon::Critical);
    return;
  }
  // One run at a time: neither update button nor the merge can act until
  // this one has ended.
  running_ = true;
  run_buttons_ = {own, other, Enabled(other), Enabled(Command::cmdUserWP)};
  Enable(own, false);
  Enable(other, false);
  Enable(Command::cmdUserWP, false);
  Enable(Command::cmdXPlane, false);
  // The DAFIF update reads the grid: it is not replaced under a run.
  Enable(Command::cmdMagVar, false);
  run_name_ = name;
  run_log_ = CleanPath(state_.ProgramFile(log_name));
  cancel_confirmed_ = false;
  bar_hidden_by_cancel_ = false;
  end_waits_for_question_ = false;
  channel_.Reset();
  view_.StartTimer(kFrameInterval);

  worker_ = std::thread([this, run] {
    RunReport report = DriveRun(state_, *this, run);
    channel_.Send([this, report] { RunEnded(report); });
  });
}

void WindowModel::RunEnded(const RunReport& report) {
  report_ = report;
  // The open question decides first; its Yes then finds the run completed.
  if (question_open_) {
    end_waits_for_question_ = true;
    return;
  }
  FinishRun();
}

void WindowModel::FinishRun() {
  if (worker_.joinable()) worker_.join();  // the run has sent its last word
  running_ = false;
  view_.StopTimer();
  PaintFrame();
  if (map_) map_->Reload();  // it shows what the run left in place
  channel_.DropUntakenCancel();
  const bool late_cancel = cancel_confirmed_ && report_.end == RunEnd::Completed && !report_.error;
  const std::vector<std::string> warnings = channel_.Warnings();
  const RunOutcome outcome = OutcomeOf(run_name_, report_, warnings, late_cancel);
  // Ready again whatever the end: the buttons as before the run, but for a
  // completed run's own, and no bar.
  const EndKind kind = KindOf(outcome);
  const bool completed =
      kind == EndKind::Completed || kind == EndKind::CompletedWithWarnings || kind == EndKind::LateCancel;
  const RunButtons& b = run_buttons_;
  Enable(b.own, !completed);
  Enable(b.other, b.other_was_enabled);
  Enable(Command::cmdUserWP, b.userwp_was_enabled);
  if (b.own == Command::cmdXPlane) Enable(Command::cmdAllDafif, dafif_before_xplane_);
  Enable(Command::cmdXPlane, true);  // the files of a folder can be read again at any time
  Enable(Command::cmdMagVar, true);
  Enable(Command::cmdCancel, false);
  Enable(Command::cmdExit, true);
  bar_visible_ = false;
  view_.SetBarShown(false);
  view_.SetBarValue(0);
  // A completed or cancelled run has said its last; a run that did not do
  // its work says so here too.
  if (kind == EndKind::Refused || kind == EndKind::Failed || kind == EndKind::Error) {
    const std::string text = EndText(outcome);
    status_shown_ = text.substr(0, text.find('\n'));
    view_.SetCaption(Caption::lblExplain, status_shown_);
  }
  if (close_after_run_) {
    // Later: this may run inside the close that asked.
    view_.CloseLater();
    return;
  }
  const std::vector<std::string> folders = {state_.settings.FSPath, state_.DafifFolder(), state_.DatabaseFolder()};
  view_.ShowEndMessage(MakeEndMessage(outcome, warnings, run_log_, FileThere(run_log_), folders));
}

void WindowModel::OpenRunLog(const std::string& path) {
  if (view_.OpenInDesktop(path)) return;
  const std::string name = platform::Utf8FromPath(platform::PathFromUtf8(path).filename());
  std::string text;
  if (auto bytes = state_.paths.ReadAll(path)) {
    text.assign(bytes->begin(), bytes->end());
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
  } else {
    text = "The run log " + path + " cannot be read.";
  }
  view_.ShowText(kLogViewTitle + name, text);
}

bool WindowModel::AskCancel(bool closing) {
  if (!running_) return kvt::cmdCancel(state_, *this);
  if (question_open_) return false;
  // Asked at once; the run goes on to its next check point and waits there
  // for the answer, so the cancel actions run on the run's thread.
  question_open_ = true;
  channel_.OpenQuestion();
  const bool yes = AskYesNoCritical(kCancelQuestion);
  channel_.Answer(yes);
  question_open_ = false;
  if (yes) {
    // After No the run goes on with its bar.
    ApplyBarVisible(false);
    bar_hidden_by_cancel_ = true;
    cancel_confirmed_ = true;
    close_after_run_ = closing;
  }
  if (end_waits_for_question_) {
    end_waits_for_question_ = false;
    FinishRun();
  }
  return yes;
}

bool WindowModel::CloseRequested() {
  if (running_) {
    // Ask, and close once the run has ended.
    AskCancel(true);
    return false;
  }
  WriteSettings(state_);
  view_.CloseHelp();
  return true;
}

void WindowModel::cmdExitClick() {
  view_.Close();
  WriteSettings(state_);
}

void WindowModel::cmdUserWPClick() {
  MergeDialogModel dialog(state_, *this);
  dialog.Open();
  view_.ShowMergeDialog(dialog);
}

void WindowModel::cmdMagVarClick() {
  // The DAFIF update reads the grid; it is not replaced under a running update.
  if (running_) return;
  const geo::CalendarDate today = geo::Today();
  const std::string grid = state_.ProgramFile("magvar.swf");
  if (state_.paths.FileExists(grid)) {
    const MagVarUpdateResult now = DescribeMagVarGrid(state_.paths, grid);
    const std::string question = "Replace the variation grid?\n" + now.message + ".\nThe new grid is for today, " +
                                 geo::FormatIsoDate(today) + "; the former one is kept as magvarswf.old.";
    if (!view_.ShowMessage({question, kDefaultTitle, MessageIcon::Question, MessageButtons::YesNo, false})) return;
  }
  MagVarUpdateResult r = UpdateProgramMagVarGrid(state_, today);
  std::string text = r.ok ? "Written: " + r.message + "." : "The variation grid was not written: " + r.message + ".";
  SetStatus(text);
  PaintFrame();
  Message(text, r.ok ? MessageIcon::Information : MessageIcon::Critical);
}

void WindowModel::cmdMapClick() {
  // Not modal: the map can stay open beside the window. One at a time: a
  // second click brings the open one forward, reading or not.
  if (!map_)
    map_ = std::make_unique<MapModel>(state_.DatabaseFolder(), map_load_,
                                      [this](std::function<void()> call) { view_.Post(std::move(call)); });
  view_.ShowMap(*map_);
}

void WindowModel::MapClosed() { map_.reset(); }

void WindowModel::cmdHelpClick() {
  HelpContent help;
  help.title = kHelpTitle;
  if (!program_folder_note_.empty()) help.program_folder_line = kProgramFolderLine + program_folder_note_;
  help.html = kHelpPageHtml;
  help.text = HelpPlainText(kHelpPageHtml);
  view_.ShowHelp(help);
}

// --- Ui -----------------------------------------------------------------

bool WindowModel::OnWindowThread() const { return std::this_thread::get_id() == window_thread_; }

void WindowModel::OnTimer() {
  if (std::chrono::steady_clock::now() - last_repaint_ >= repaint_interval_) PaintFrame();
}

void WindowModel::SetStatus(std::string_view text) {
  channel_.SetStatus(text);
  if (OnWindowThread() && std::chrono::steady_clock::now() - last_repaint_ >= repaint_interval_) PaintFrame();
}

void WindowModel::PaintFrame() {
  RunChannel::Frame frame = channel_.TakeFrame();
  if (frame.status) {
    std::string text = WithLineBreaks(*frame.status);
    if (text != status_shown_) {
      status_shown_ = text;
      view_.SetCaption(Caption::lblExplain, text);
    }
  }
  if (frame.bar) view_.SetBarValue(std::clamp(*frame.bar, 0, 100));
  if (frame.status || frame.bar) last_repaint_ = std::chrono::steady_clock::now();
}

void WindowModel::ApplyBarVisible(bool visible) {
  PaintFrame();
  bar_visible_ = visible;
  view_.SetBarShown(visible);
}

void WindowModel::SetBarVisible(bool visible) {
  if (OnWindowThread())
    ApplyBarVisible(visible);
  else
    channel_.Send([this, visible] {
      // Once the cancel question was answered the run goes on without the
      // bar, even when its showing crossed the answer.
      if (!(visible && bar_hidden_by_cancel_)) ApplyBarVisible(visible);
    });
}

void WindowModel::SetBar(int percent) {
  channel_.SetBar(percent);
  if (OnWindowThread()) PaintFrame();
}

void WindowModel::MessageOk(std::string_view text, std::string_view title) {
  if (!OnWindowThread()) {
    // The run waits for the OK.
    std::string t(text), ti(title);
    channel_.Call([this, &t, &ti] { MessageOk(t, ti); });
    return;
  }
  PaintFrame();
  std::string t = WithLineBreaks(text);
  // The core's messages tell of something that went wrong, but for a merge's success.
  const MessageIcon icon = t.rfind(kMergedMessage, 0) == 0 ? MessageIcon::Information : MessageIcon::Warning;
  Message(t, icon, std::string(title));
}

void WindowModel::Message(const std::string& text, MessageIcon icon, const std::string& title) {
  view_.ShowMessage({text, title.empty() ? std::string(kDefaultTitle) : title, icon, MessageButtons::Ok, false});
}

bool WindowModel::AskYesNoCritical(std::string_view text) {
  if (!OnWindowThread()) {
    std::string t(text);
    bool yes = false;
    channel_.Call([this, &t, &yes] { yes = AskYesNoCritical(t); });
    return yes;
  }
  PaintFrame();
  // Enter must not cancel a run: the cancel question defaults to No.
  return view_.ShowMessage(
      {WithLineBreaks(text), kDefaultTitle, MessageIcon::Critical, MessageButtons::YesNo, text != kCancelQuestion});
}

void WindowModel::Yield() {
  if (OnWindowThread()) {
    PaintFrame();
    view_.ProcessEvents();
    return;
  }
  // The run's check point: a Yes to the cancel question is honoured here,
  // on the run's thread, exactly as the Cancel button did it.
  if (channel_.TakeConfirmedCancel()) RunCancelActions(state_);
}

void WindowModel::ApplyEnabled(Button button, bool enabled) {
  // While a run is in progress the update buttons stay disabled; the run's
  // end decides their states.
  if (running_ && (button == Button::World || button == Button::AllDafif)) return;
  Enable(CommandOf(button), enabled);
}

void WindowModel::SetEnabled(Button button, bool enabled) {
  if (OnWindowThread())
    ApplyEnabled(button, enabled);
  else
    channel_.Send([this, button, enabled] { ApplyEnabled(button, enabled); });
}

void WindowModel::Warn(std::string_view text) { channel_.Warn(text); }

}  // namespace kvt::desktop
