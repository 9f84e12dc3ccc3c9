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

#include "app/app_state.h"
#include "dialogs.h"
#include "end_dialog.h"
#include "folder_dialog.h"
#include "help_dialog.h"
#include "log_view.h"
#include "map_view.h"
#include "texts.h"
#include "userwp_dialog.h"
#include "window_texts.h"

namespace kvt::gui {

namespace {

using desktop::Command;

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

QPushButton* MakeButton(QWidget* parent, Command command) {
  auto* b = new QPushButton(QString::fromUtf8(desktop::ButtonText(command)), parent);
  b->setObjectName(desktop::ButtonName(command));
  b->setAutoDefault(true);  // Enter presses the focused button
  return b;
}

QMessageBox::Icon IconOf(desktop::MessageIcon icon) {
  switch (icon) {
    case desktop::MessageIcon::Information:
      return QMessageBox::Information;
    case desktop::MessageIcon::Warning:
      return QMessageBox::Warning;
    case desktop::MessageIcon::Critical:
      return QMessageBox::Critical;
    case desktop::MessageIcon::Question:
      return QMessageBox::Question;
  }
  return QMessageBox::NoIcon;
}

}  // namespace

MainWindow::MainWindow(AppState& state, Dialogs& dialogs, QWidget* parent)
    : QWidget(parent),
      dialogs_(dialogs),
      Intro1Label(MakeLabel(this, "Intro1Label", 2)),
      Label1(MakeLabel(this, "Label1", 2)),
      Build(MakeLabel(this, "Build", 1)),
      lblExplain(MakeLabel(this, "lblExplain", 1)),
      ShowBar(new QProgressBar(this)),
      model_(MakeButtons(state), *this) {
  setObjectName("frmMain");
  setWindowTitle(desktop::kWindowTitle);
  setMinimumWidth(620);

  lblExplain->setWordWrap(true);
  lblExplain->setFrameShape(QFrame::Panel);
  lblExplain->setFrameShadow(QFrame::Sunken);
  lblExplain->setMargin(6);
  lblExplain->setMinimumHeight(5 * lblExplain->fontMetrics().lineSpacing());

  ShowBar->setObjectName("ShowBar");
  ShowBar->setRange(0, 100);
  ShowBar->setAlignment(Qt::AlignCenter);
  QSizePolicy keep = ShowBar->sizePolicy();
  keep.setRetainSizeWhenHidden(true);  // the buttons do not move when the bar shows
  ShowBar->setSizePolicy(keep);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(14, 12, 14, 14);
  layout->addWidget(Intro1Label);
  layout->addWidget(Label1);
  layout->addWidget(Build);
  layout->addSpacing(8);
  layout->addWidget(lblExplain);
  layout->addWidget(ShowBar);
  layout->addSpacing(8);
  for (Command c : {Command::cmdWorld, Command::cmdAllDafif, Command::cmdXPlane, Command::cmdUserWP, Command::cmdMagVar,
                    Command::cmdMap})
    layout->addWidget(ButtonFor(c));
  auto* row = new QHBoxLayout;
  for (Command c : {Command::cmdCancel, Command::cmdExit, Command::cmdHelp}) row->addWidget(ButtonFor(c));
  layout->addLayout(row);
  // The Tab order is the order of the buttons above.
  for (std::size_t b = 0; b < desktop::kCommandCount; ++b)
    connect(buttons_[b], &QPushButton::clicked, this, [this, b] { model_.Click(static_cast<Command>(b)); });

  connect(&frame_timer_, &QTimer::timeout, this, [this] { model_.OnTimer(); });
}

AppState& MainWindow::MakeButtons(AppState& state) {
  for (std::size_t b = 0; b < desktop::kCommandCount; ++b) buttons_[b] = MakeButton(this, static_cast<Command>(b));
  return state;
}

MainWindow::~MainWindow() {
  // The map tells the model when it goes; the model is still here now.
  delete map_;
}

QPushButton* MainWindow::ButtonFor(Command button) const { return buttons_[static_cast<std::size_t>(button)]; }

void MainWindow::closeEvent(QCloseEvent* event) {
  if (!model_.CloseRequested()) {
    event->ignore();
    return;
  }
  event->accept();
}

// --- WindowView ---------------------------------------------------------

void MainWindow::SetCaption(desktop::Caption label, const std::string& text) {
  switch (label) {
    case desktop::Caption::Intro1Label:
      return Intro1Label->setText(FromBytes(text));
    case desktop::Caption::Label1:
      return Label1->setText(FromBytes(text));
    case desktop::Caption::Build:
      return Build->setText(FromBytes(text));
    case desktop::Caption::lblExplain:
      return lblExplain->setText(FromBytes(text));
  }
}

void MainWindow::SetButtonEnabled(Command button, bool enabled) {
  if (QPushButton* b = ButtonFor(button)) b->setEnabled(enabled);
}

void MainWindow::SetBarShown(bool shown) { ShowBar->setVisible(shown); }
void MainWindow::SetBarValue(int percent) { ShowBar->setValue(percent); }

void MainWindow::ShowCentred() {
  // Placed before it shows, so that the question and the folder dialog that
  // follow open centred over it.
  if (!testAttribute(Qt::WA_Moved)) {
    adjustSize();
    move(screen()->availableGeometry().center() - rect().center());
  }
  show();
}

void MainWindow::Close() { close(); }

void MainWindow::CloseLater() { QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection); }

QWidget* MainWindow::MessageParent() {
  QWidget* modal = QApplication::activeModalWidget();
  return modal ? modal : this;
}

bool MainWindow::ShowMessage(const desktop::MessageRequest& box) {
  const QString text = FromBytes(box.text), title = FromBytes(box.title);
  if (box.buttons == desktop::MessageButtons::Ok) {
    dialogs_.MessageOk(MessageParent(), text, title, IconOf(box.icon));
    return true;
  }
  if (box.icon == desktop::MessageIcon::Critical)
    return dialogs_.AskYesNoCritical(MessageParent(), text, title, box.default_yes);
  return dialogs_.AskYesNo(MessageParent(), text, title);
}

bool MainWindow::ShowFolderDialog(desktop::FolderDialogModel& model) {
  FolderDialog dialog(model, this);
  return dialogs_.ShowModal(dialog) == QDialog::Accepted;
}

void MainWindow::ShowEndMessage(const desktop::EndMessage& message) {
  EndDialog dialog(
      message, [this](const std::string& path) { model_.OpenRunLog(path); }, this);
  dialogs_.ShowModal(dialog);
}

void MainWindow::ShowMergeDialog(desktop::MergeDialogModel& model) {
  UserWpDialog dialog(model, this);
  dialogs_.ShowModal(dialog);
}

void MainWindow::ShowText(const std::string& title, const std::string& text) {
  LogViewDialog view(FromBytes(title), FromBytes(text), MessageParent());
  dialogs_.ShowModal(view);
}

bool MainWindow::OpenInDesktop(const std::string& path) { return dialogs_.OpenFile(FromPathText(path)); }

desktop::DriveList MainWindow::Drives() {
  desktop::DriveList list;
  for (const QString& d : drives_.empty() ? MachineDrives() : drives_) list.roots.push_back(PathText(d));
  list.home = PathText(QDir::homePath());
  return list;
}

std::string MainWindow::ChooseFolder(const std::string& title) {
  const QString folder =
      xplane_folder_choice_ ? xplane_folder_choice_(this) : QFileDialog::getExistingDirectory(this, FromBytes(title));
  return folder.isEmpty() ? std::string() : PathText(folder);
}

void MainWindow::ShowHelp(const desktop::HelpContent& help) {
  if (!HelpBox) HelpBox = new HelpDialog(help, this);
  HelpBox->show();
  HelpBox->raise();
  HelpBox->activateWindow();
}

void MainWindow::CloseHelp() {
  if (HelpBox) HelpBox->close();
}

void MainWindow::ShowMap(desktop::MapModel& map) {
  // One at a time: a second click brings the open one forward.
  if (!map_) {
    map_ = new MapViewDialog(map, this);
    map_->setAttribute(Qt::WA_DeleteOnClose);
    connect(map_, &QObject::destroyed, this, [this] { model_.MapClosed(); });
  }
  map_->show();
  map_->raise();
  map_->activateWindow();
}

void MainWindow::Post(std::function<void()> call) {
  QMetaObject::invokeMethod(this, std::move(call), Qt::QueuedConnection);
}

void MainWindow::StartTimer(int interval_ms) {
  frame_timer_.setInterval(interval_ms);
  frame_timer_.start();
}

void MainWindow::StopTimer() { frame_timer_.stop(); }

void MainWindow::ProcessEvents() { QCoreApplication::processEvents(); }

}  // namespace kvt::gui
