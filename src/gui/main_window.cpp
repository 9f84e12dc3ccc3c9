#include "main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <QThread>

#include <optional>

#include "app/app_state.h"
#include "app/cancel.h"
#include "app/magvar_update.h"
#include "app/run_driver.h"
#include "app/settings.h"
#include "dialogs.h"
#include "end_dialog.h"
#include "folder_dialog.h"
#include "geo/calendar_date.h"
#include "help_dialog.h"
#include "io/run_log.h"
#include "io/text.h"
#include "log_view.h"
#include "map_view.h"
#include "texts.h"
#include "userwp_dialog.h"
#include "xplane/xplane_update.h"

namespace kvt::gui {

namespace {

QLabel* MakeLabel(QWidget* parent, const char* name, int point_size_factor) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setAlignment(Qt::AlignCenter);
  if (point_size_factor > 1) {
    QFont f = label->font();
    f.setPointSizeF(f.pointSizeF() * point_size_factor);
    f.setBold(true);
    label->setFont(f);
  }
  return label;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const char* text, bool enabled) {
  auto* b = new QPushButton(QString::fromLatin1(text), parent);
  b->setObjectName(name);
  b->setEnabled(enabled);
  b->setAutoDefault(true);  // Enter presses the focused button
  return b;
}

}  // namespace

MainWindow::MainWindow(AppState& state, Dialogs& dialogs, QWidget* parent)
    : QWidget(parent), state_(state), dialogs_(dialogs), channel_([this](std::function<void()> call) {
        QMetaObject::invokeMethod(this, std::move(call), Qt::QueuedConnection);
      }) {
  setObjectName("frmMain");
  setWindowTitle("Korvanta Database Manager");
  setMinimumWidth(620);

  Intro1Label = MakeLabel(this, "Intro1Label", 2);
  Label1 = MakeLabel(this, "Label1", 2);
  Label1->setText("Database Manager for FS2004");
  Build = MakeLabel(this, "Build", 1);
  lblExplain = MakeLabel(this, "lblExplain", 1);
  lblExplain->setWordWrap(true);
  lblExplain->setFrameShape(QFrame::Panel);
  lblExplain->setFrameShadow(QFrame::Sunken);
  lblExplain->setMargin(6);
  lblExplain->setMinimumHeight(5 * lblExplain->fontMetrics().lineSpacing());

  ShowBar = new QProgressBar(this);
  ShowBar->setObjectName("ShowBar");
  ShowBar->setRange(0, 100);
  ShowBar->setValue(0);
  ShowBar->setAlignment(Qt::AlignCenter);
  QSizePolicy keep = ShowBar->sizePolicy();
  keep.setRetainSizeWhenHidden(true);  // the buttons do not move when the bar shows
  ShowBar->setSizePolicy(keep);
  ShowBar->setVisible(false);

  cmdWorld = MakeButton(this, "cmdWorld", "Update  &Airports from Flight Simulator 2004", false);
  cmdAllDafif =
      MakeButton(this, "cmdAllDafif",
                 "&Update all Airways-Airspaces-Intersections-Sids-Stars-Navaids from old DAFIF File only", false);
  cmdXPlane = MakeButton(this, "cmdXPlane", "", true);
  cmdXPlane->setText(QString::fromUtf8("Update from &X-Plane Data\u2026"));
  cmdUserWP = MakeButton(this, "cmdUserWP", "&Merge User Waypoint Databases", true);
  cmdMagVar = MakeButton(this, "cmdMagVar", "Update variation &grid", true);
  cmdMap = MakeButton(this, "cmdMap", "Map &View of the Databases", true);
  cmdCancel = MakeButton(this, "cmdCancel", "&Cancel", false);
  cmdExit = MakeButton(this, "cmdExit", "&Exit", true);
  cmdHelp = MakeButton(this, "cmdHelp", "&Help", true);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(14, 12, 14, 14);
  layout->addWidget(Intro1Label);
  layout->addWidget(Label1);
  layout->addWidget(Build);
  layout->addSpacing(8);
  layout->addWidget(lblExplain);
  layout->addWidget(ShowBar);
  layout->addSpacing(8);
  layout->addWidget(cmdWorld);
  layout->addWidget(cmdAllDafif);
  layout->addWidget(cmdXPlane);
  layout->addWidget(cmdUserWP);
  layout->addWidget(cmdMagVar);
  layout->addWidget(cmdMap);
  auto* row = new QHBoxLayout;
  row->addWidget(cmdCancel);
  row->addWidget(cmdExit);
  row->addWidget(cmdHelp);
  layout->addLayout(row);

  connect(cmdWorld, &QPushButton::clicked, this, &MainWindow::cmdWorldClick);
  connect(cmdAllDafif, &QPushButton::clicked, this, &MainWindow::cmdAllDafifClick);
  connect(cmdXPlane, &QPushButton::clicked, this, &MainWindow::cmdXPlaneClick);
  connect(cmdUserWP, &QPushButton::clicked, this, &MainWindow::cmdUserWPClick);
  connect(cmdMagVar, &QPushButton::clicked, this, &MainWindow::cmdMagVarClick);
  connect(cmdMap, &QPushButton::clicked, this, &MainWindow::cmdMapClick);
  connect(cmdCancel, &QPushButton::clicked, this, &MainWindow::cmdCancelClick);
  connect(cmdExit, &QPushButton::clicked, this, &MainWindow::cmdExitClick);
  connect(cmdHelp, &QPushButton::clicked, this, &MainWindow::cmdHelpClick);

  // About 30 frames a second, whatever the run sends.
  frame_timer_.setInterval(33);
  connect(&frame_timer_, &QTimer::timeout, this, [this] {
    if (std::chrono::steady_clock::now() - last_repaint_ >= repaint_interval_) PaintFrame();
  });
}

MainWindow::~MainWindow() {
  // A run still going stops at its next check point as after a Yes.
  channel_.Close();
  if (worker_.joinable()) worker_.join();
}

void MainWindow::SetStartUpTexts() {
  Intro1Label->setText(kIntroText);
  Build->setText(kBuildText);
  SetStatus(kExplainText);
  FlushStatus();
}

void MainWindow::StartUp() {
  // A set of databases an earlier run left half in place is completed first.
  RecoverAtStart(state_);
  Settings& s = state_.settings;
  SetStartUpTexts();
  s.FSPath.clear();
  s.IniFSPath.clear();
  ReadSettings(state_);
  if (dafif_check_ && dafif_check_(state_)) cmdAllDafif->setEnabled(true);
  // Placed before it shows, so that the question and the folder dialog that
  // follow open centred over it.
  if (!testAttribute(Qt::WA_Moved)) {
    adjustSize();
    move(screen()->availableGeometry().center() - rect().center());
  }
  show();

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

void MainWindow::ShowFolderDialog(const std::string& start_folder) {
  FolderDialog dialog(state_, drives_.empty() ? MachineDrives() : drives_, this);
  dialog.SetFolder(FromPathText(start_folder));
  if (dialogs_.ShowModal(dialog) == QDialog::Accepted) cmdWorld->setEnabled(true);
}

// --- runs -------------------------------------------------------------

void MainWindow::cmdWorldClick() { StartRun(cmdWorld, cmdAllDafif, airport_run_, "airport update", kAirportLogName); }
void MainWindow::cmdAllDafifClick() { StartRun(cmdAllDafif, cmdWorld, dafif_run_, "DAFIF update", kDafifLogName); }

void MainWindow::cmdXPlaneClick() {
  if (running_ || !xplane_run_) return;
  const QString folder = xplane_folder_choice_
                             ? xplane_folder_choice_(this)
                             : QFileDialog::getExistingDirectory(this, "Folder of the X-Plane navigation data");
  if (folder.isEmpty()) return;
  const std::string path = PathText(folder);
  dafif_before_xplane_ = cmdAllDafif->isEnabled();
  cmdAllDafif->setEnabled(false);
  StartRun(
      cmdXPlane, cmdWorld, [run = xplane_run_, path](AppState& s, Ui& u) { return run(s, u, path); }, "X-Plane update",
      xplane::kXPlaneLogName);
  if (!running_) cmdAllDafif->setEnabled(dafif_before_xplane_);
}

void MainWindow::StartRun(QPushButton* own, QPushButton* other, const Run& run, const char* name,
                          const char* log_name) {
  if (running_ || !run) return;
  if (std::string problem = PrepareDatabaseFolder(state_); !problem.empty()) {
    problem[0] = AsciiUpper(problem[0]);
    Message(FromBytes(problem + ": nothing is changed."), QMessageBox::Critical);
    return;
  }
  // One run at a time: neither update button nor the merge can act until
  // this one has ended.
  running_ = true;
  run_buttons_ = {own, other, other->isEnabled(), cmdUserWP->isEnabled()};
  own->setEnabled(false);
  other->setEnabled(false);
  cmdUserWP->setEnabled(false);
  cmdXPlane->setEnabled(false);
  // The DAFIF update reads the grid: it is not replaced under a run.
  cmdMagVar->setEnabled(false);
  run_name_ = name;
  run_log_ = QDir::cleanPath(FromPathText(state_.ProgramFile(log_name)));
  cancel_confirmed_ = false;
  bar_hidden_by_cancel_ = false;
  end_waits_for_question_ = false;
  channel_.Reset();
  frame_timer_.start();

  worker_ = std::thread([this, run] {
    RunReport report = DriveRun(state_, *this, run);
    channel_.Send([this, report] { RunEnded(report); });
  });
}

void MainWindow::RunEnded(const RunReport& report) {
  report_ = report;
  // The open question decides first; its Yes then finds the run completed.
  if (question_open_) {
    end_waits_for_question_ = true;
    return;
  }
  FinishRun();
}

void MainWindow::FinishRun() {
  if (worker_.joinable()) worker_.join();  // the run has sent its last word
  running_ = false;
  frame_timer_.stop();
  FlushStatus();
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
  b.own->setEnabled(!completed);
  b.other->setEnabled(b.other_was_enabled);
  cmdUserWP->setEnabled(b.userwp_was_enabled);
  if (b.own == cmdXPlane) cmdAllDafif->setEnabled(dafif_before_xplane_);
  cmdXPlane->setEnabled(true);  // the files of a folder can be read again at any time
  cmdMagVar->setEnabled(true);
  cmdCancel->setEnabled(false);
  cmdExit->setEnabled(true);
  ShowBar->setVisible(false);
  ShowBar->setValue(0);
  // A completed or cancelled run has said its last; a run that did not do
  // its work says so here too.
  if (kind == EndKind::Refused || kind == EndKind::Failed || kind == EndKind::Error)
    lblExplain->setText(EndText(outcome).section(QLatin1Char('\n'), 0, 0));
  if (close_after_run_) {
    // Queued: this may run inside the close event that asked.
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    return;
  }
  ShowEndMessage(outcome, warnings);
}

void MainWindow::ShowEndMessage(const RunOutcome& outcome, const std::vector<std::string>& warnings) {
  const QStringList folders = {FromPathText(state_.settings.FSPath), FromPathText(state_.DafifFolder()),
                               FromPathText(state_.DatabaseFolder())};
  EndDialog dialog(
      outcome, warnings, run_log_, [this](const QString& path) { OpenRunLog(path); }, folders, this);
  dialogs_.ShowModal(dialog);
}

void MainWindow::OpenRunLog(const QString& path) {
  if (dialogs_.OpenFile(path)) return;
  LogViewDialog view(path, MessageParent());
  dialogs_.ShowModal(view);
}

bool MainWindow::AskCancel(bool closing) {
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

void MainWindow::cmdCancelClick() { AskCancel(false); }

void MainWindow::closeEvent(QCloseEvent* event) {
  if (running_) {
    // Ask, and close once the run has ended.
    event->ignore();
    AskCancel(true);
    return;
  }
  WriteSettings(state_);
  if (HelpBox) HelpBox->close();
  event->accept();
}

void MainWindow::cmdExitClick() {
  close();
  WriteSettings(state_);
}

void MainWindow::cmdUserWPClick() {
  UserWpDialog dialog(state_, *this, this);
  dialog.Open();
  dialogs_.ShowModal(dialog);
}

void MainWindow::cmdMagVarClick() {
  // The DAFIF update reads the grid; it is not replaced under a running update.
  if (running_) return;
  const geo::CalendarDate today = geo::Today();
  const std::string grid = state_.ProgramFile("magvar.swf");
  if (state_.paths.FileExists(grid)) {
    const MagVarUpdateResult now = DescribeMagVarGrid(state_.paths, grid);
    const std::string question = "Replace the variation grid?\n" + now.message + ".\nThe new grid is for today, " +
                                 geo::FormatIsoDate(today) + "; the former one is kept as magvarswf.old.";
    if (!dialogs_.AskYesNo(this, FromBytes(question), kDefaultTitle)) return;
  }
  MagVarUpdateResult r = UpdateProgramMagVarGrid(state_, today);
  std::string text = r.ok ? "Written: " + r.message + "." : "The variation grid was not written: " + r.message + ".";
  SetStatus(text);
  FlushStatus();
  Message(FromBytes(text), r.ok ? QMessageBox::Information : QMessageBox::Critical);
}

void MainWindow::cmdMapClick() {
  // Not modal: the map can stay open beside the window. One at a time: a
  // second click brings the open one forward, reading or not.
  if (!map_) {
    map_ = new MapViewDialog(state_, this, map_load_);
    map_->setAttribute(Qt::WA_DeleteOnClose);
  }
  map_->show();
  map_->raise();
  map_->activateWindow();
}

void MainWindow::cmdHelpClick() {
  if (!HelpBox) HelpBox = new HelpDialog(program_folder_note_, this);
  HelpBox->show();
  HelpBox->raise();
  HelpBox->activateWindow();
}

// --- Ui -----------------------------------------------------------------

bool MainWindow::OnWindowThread() const { return QThread::currentThread() == thread(); }

void MainWindow::SetStatus(std::string_view text) {
  channel_.SetStatus(text);
  if (OnWindowThread() && std::chrono::steady_clock::now() - last_repaint_ >= repaint_interval_) PaintFrame();
}

void MainWindow::PaintFrame() {
  RunChannel::Frame frame = channel_.TakeFrame();
  if (frame.status) {
    QString text = FromBytes(*frame.status);
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (text != lblExplain->text()) lblExplain->setText(text);
  }
  if (frame.bar) ShowBar->setValue(std::clamp(*frame.bar, 0, 100));
  if (frame.status || frame.bar) last_repaint_ = std::chrono::steady_clock::now();
}

void MainWindow::FlushStatus() { PaintFrame(); }

void MainWindow::ApplyBarVisible(bool visible) {
  PaintFrame();
  ShowBar->setVisible(visible);
}

void MainWindow::SetBarVisible(bool visible) {
  if (OnWindowThread())
    ApplyBarVisible(visible);
  else
    channel_.Send([this, visible] {
      // Once the cancel question was answered the run goes on without the
      // bar, even when its showing crossed the answer.
      if (!(visible && bar_hidden_by_cancel_)) ApplyBarVisible(visible);
    });
}

void MainWindow::SetBar(int percent) {
  channel_.SetBar(percent);
  if (OnWindowThread()) PaintFrame();
}

QWidget* MainWindow::MessageParent() {
  QWidget* modal = QApplication::activeModalWidget();
  return modal ? modal : this;
}

void MainWindow::MessageOk(std::string_view text, std::string_view title) {
  if (!OnWindowThread()) {
    // The run waits for the OK.
    std::string t(text), ti(title);
    channel_.Call([this, &t, &ti] { MessageOk(t, ti); });
    return;
  }
  FlushStatus();
  QString t = FromBytes(text);
  t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  // The core's messages tell of something that went wrong, but for a merge's success.
  const QMessageBox::Icon icon = t.startsWith(kMergedText) ? QMessageBox::Information : QMessageBox::Warning;
  Message(t, icon, title.empty() ? QString(kDefaultTitle) : FromBytes(title));
}

void MainWindow::Message(const QString& text, QMessageBox::Icon icon, const QString& title) {
  dialogs_.MessageOk(MessageParent(), text, title.isEmpty() ? QString(kDefaultTitle) : title, icon);
}

bool MainWindow::AskYesNoCritical(std::string_view text) {
  if (!OnWindowThread()) {
    std::string t(text);
    bool yes = false;
    channel_.Call([this, &t, &yes] { yes = AskYesNoCritical(t); });
    return yes;
  }
  FlushStatus();
  QString t = FromBytes(text);
  t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  // Enter must not cancel a run: the cancel question defaults to No.
  return dialogs_.AskYesNoCritical(MessageParent(), t, kDefaultTitle, text != kCancelQuestion);
}

void MainWindow::Yield() {
  if (OnWindowThread()) {
    FlushStatus();
    QCoreApplication::processEvents();
    return;
  }
  // The run's check point: a Yes to the cancel question is honoured here,
  // on the run's thread, exactly as the Cancel button did it.
  if (channel_.TakeConfirmedCancel()) RunCancelActions(state_);
}

QPushButton* MainWindow::ButtonFor(Button button) const {
  switch (button) {
    case Button::World:
      return cmdWorld;
    case Button::AllDafif:
      return cmdAllDafif;
    case Button::UserWP:
      return cmdUserWP;
    case Button::Cancel:
      return cmdCancel;
    case Button::Exit:
      return cmdExit;
    case Button::Help:
      return cmdHelp;
  }
  return nullptr;
}

void MainWindow::ApplyEnabled(Button button, bool enabled) {
  // While a run is in progress the update buttons stay disabled; the run's
  // end decides their states.
  if (running_ && (button == Button::World || button == Button::AllDafif)) return;
  if (QPushButton* b = ButtonFor(button)) b->setEnabled(enabled);
}

void MainWindow::SetEnabled(Button button, bool enabled) {
  if (OnWindowThread())
    ApplyEnabled(button, enabled);
  else
    channel_.Send([this, button, enabled] { ApplyEnabled(button, enabled); });
}

void MainWindow::Warn(std::string_view text) { channel_.Warn(text); }

}  // namespace kvt::gui
