#include "main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>

#include "app/app_state.h"
#include "app/cancel.h"
#include "app/magvar_update.h"
#include "app/run_driver.h"
#include "app/settings.h"
#include "dialogs.h"
#include "folder_dialog.h"
#include "geo/calendar_date.h"
#include "help_dialog.h"
#include "io/run_log.h"
#include "io/text.h"
#include "map_view.h"
#include "texts.h"
#include "userwp_dialog.h"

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
  b->setAutoDefault(false);
  return b;
}

}  // namespace

MainWindow::MainWindow(AppState& state, Dialogs& dialogs, QWidget* parent)
    : QWidget(parent), state_(state), dialogs_(dialogs) {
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
  cmdUserWP = MakeButton(this, "cmdUserWP", "&Merge User Waypoint Databases", true);
  cmdMagVar = MakeButton(this, "cmdMagVar", "Update variation grid", true);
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
  connect(cmdUserWP, &QPushButton::clicked, this, &MainWindow::cmdUserWPClick);
  connect(cmdMagVar, &QPushButton::clicked, this, &MainWindow::cmdMagVarClick);
  connect(cmdMap, &QPushButton::clicked, this, &MainWindow::cmdMapClick);
  connect(cmdCancel, &QPushButton::clicked, this, &MainWindow::cmdCancelClick);
  connect(cmdExit, &QPushButton::clicked, this, &MainWindow::cmdExitClick);
  connect(cmdHelp, &QPushButton::clicked, this, &MainWindow::cmdHelpClick);
}

MainWindow::~MainWindow() = default;

void MainWindow::SetStartUpTexts() {
  Intro1Label->setText(kIntroText);
  Build->setText(kBuildText);
  SetStatus(kExplainText);
  FlushStatus();
}

void MainWindow::StartUp() {
  Settings& s = state_.settings;
  SetStartUpTexts();
  s.FSPath.clear();
  s.IniFSPath.clear();
  ReadSettings(state_);
  if (dafif_check_ && dafif_check_(state_)) cmdAllDafif->setEnabled(true);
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

void MainWindow::cmdWorldClick() { StartRun(cmdWorld, cmdAllDafif, airport_run_); }
void MainWindow::cmdAllDafifClick() { StartRun(cmdAllDafif, cmdWorld, dafif_run_); }

void MainWindow::StartRun(QPushButton* own, QPushButton* other, const Run& run) {
  if (running_ || !run) return;
  if (!EnsureDatabaseFolder(state_)) {
    MessageOk("The Database folder in " + state_.ProgramFolder + " cannot be created or written to.");
    return;
  }
  // One run at a time: neither update button can start another until this
  // one has ended.
  running_ = true;
  const bool other_was_enabled = other->isEnabled();
  own->setEnabled(false);
  other->setEnabled(false);
  warnings_.clear();

  RunReport report = DriveRun(state_, *this, run);
  const RunEnd end = report.end;
  const std::optional<std::string>& failure = report.error;
  running_ = false;
  FlushStatus();
  own->setEnabled(end == RunEnd::Cancelled);
  other->setEnabled(other_was_enabled);

  if (failure) MessageOk("The update stopped on an error: " + *failure);
  if (!warnings_.empty()) {
    constexpr std::size_t kShown = 30;
    std::string text = std::to_string(warnings_.size()) + (warnings_.size() == 1 ? " warning:" : " warnings:");
    for (std::size_t i = 0; i < warnings_.size() && i < kShown; ++i) text += "\r" + warnings_[i];
    if (warnings_.size() > kShown) text += "\r... and " + std::to_string(warnings_.size() - kShown) + " more";
    warnings_.clear();
    MessageOk(text);
  }
  if (close_after_run_) close();
}

void MainWindow::cmdCancelClick() { kvt::cmdCancel(state_, *this); }

void MainWindow::closeEvent(QCloseEvent* event) {
  if (running_) {
    // The run holds the thread below this event: ask, and close once it has
    // stopped at its next check point.
    event->ignore();
    if (kvt::cmdCancel(state_, *this)) close_after_run_ = true;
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
  MagVarUpdateResult r = UpdateProgramMagVarGrid(state_, geo::Today());
  std::string text = r.ok ? "Written: " + r.message + "." : "The variation grid was not written: " + r.message + ".";
  SetStatus(text);
  MessageOk(text);
}

void MainWindow::cmdMapClick() {
  // Not modal: the map can stay open beside the window.
  auto* map = new MapViewDialog(state_, this);
  map->setAttribute(Qt::WA_DeleteOnClose);
  map->show();
}

void MainWindow::cmdHelpClick() {
  if (!HelpBox) HelpBox = new HelpDialog(program_folder_note_, this);
  HelpBox->show();
  HelpBox->raise();
  HelpBox->activateWindow();
}

// --- Ui -----------------------------------------------------------------

void MainWindow::SetStatus(std::string_view text) {
  status_ = FromBytes(text);
  status_.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  status_pending_ = true;
  if (std::chrono::steady_clock::now() - last_repaint_ >= repaint_interval_) PaintStatus();
}

void MainWindow::PaintStatus() {
  lblExplain->setText(status_);
  lblExplain->repaint();
  status_pending_ = false;
  last_repaint_ = std::chrono::steady_clock::now();
}

void MainWindow::FlushStatus() {
  if (status_pending_) PaintStatus();
}

void MainWindow::SetBarVisible(bool visible) {
  FlushStatus();
  ShowBar->setVisible(visible);
  if (visible) ShowBar->repaint();
}

void MainWindow::SetBar(int percent) {
  FlushStatus();
  ShowBar->setValue(std::clamp(percent, 0, 100));
  if (ShowBar->isVisible()) ShowBar->repaint();
}

QWidget* MainWindow::MessageParent() {
  QWidget* modal = QApplication::activeModalWidget();
  return modal ? modal : this;
}

void MainWindow::MessageOk(std::string_view text, std::string_view title) {
  FlushStatus();
  QString t = FromBytes(text);
  t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  dialogs_.MessageOk(MessageParent(), t, title.empty() ? QString(kDefaultTitle) : FromBytes(title));
}

bool MainWindow::AskYesNoCritical(std::string_view text) {
  FlushStatus();
  QString t = FromBytes(text);
  t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return dialogs_.AskYesNoCritical(MessageParent(), t, kDefaultTitle);
}

void MainWindow::Yield() {
  FlushStatus();
  QCoreApplication::processEvents();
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

void MainWindow::SetEnabled(Button button, bool enabled) {
  // While a run is in progress the update buttons stay disabled; the run's
  // end decides their states.
  if (running_ && (button == Button::World || button == Button::AllDafif)) return;
  if (QPushButton* b = ButtonFor(button)) b->setEnabled(enabled);
}

void MainWindow::Warn(std::string_view text) { warnings_.emplace_back(text); }

}  // namespace kvt::gui
