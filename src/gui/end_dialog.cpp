#include "end_dialog.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "dialogs.h"

namespace kvt::gui {

namespace {

QStyle::StandardPixmap IconOf(EndKind kind) {
  switch (kind) {
    case EndKind::Completed:
      return QStyle::SP_MessageBoxInformation;
    case EndKind::CompletedWithWarnings:
    case EndKind::Cancelled:
      return QStyle::SP_MessageBoxWarning;
    case EndKind::Failed:
      return QStyle::SP_MessageBoxCritical;
  }
  return QStyle::SP_MessageBoxInformation;
}

}  // namespace

EndDialog::EndDialog(const RunOutcome& outcome, const std::vector<std::string>& warnings, const QString& log_path,
                     OpenLog open_log, QWidget* parent)
    : QDialog(parent) {
  setObjectName("EndMessage");
  setWindowTitle(kDefaultTitle);

  lblIcon = new QLabel(this);
  lblIcon->setObjectName("lblIcon");
  const int icon_size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
  lblIcon->setPixmap(style()->standardIcon(IconOf(KindOf(outcome)), nullptr, this).pixmap(icon_size, icon_size));
  lblIcon->setAlignment(Qt::AlignTop);
  lblEndText = new QLabel(EndText(outcome), this);
  lblEndText->setObjectName("lblEndText");
  lblEndText->setWordWrap(true);

  const bool has_log = !log_path.isEmpty() && QFileInfo::exists(log_path);
  lblRunLog = new QLabel(has_log ? "Run log: " + log_path : QString("This run wrote no run log."), this);
  lblRunLog->setObjectName("lblRunLog");
  lblRunLog->setWordWrap(true);
  lblRunLog->setTextInteractionFlags(Qt::TextSelectableByMouse);

  lstWarnings = new QTreeWidget(this);
  lstWarnings->setObjectName("lstWarnings");
  lstWarnings->setHeaderLabels({"File", "What happened"});
  lstWarnings->setRootIsDecorated(false);
  lstWarnings->setAlternatingRowColors(true);
  lstWarnings->header()->setStretchLastSection(true);
  for (const auto& w : warnings) {
    WarningRow row = SplitWarning(w);
    auto* item = new QTreeWidgetItem(lstWarnings, {row.file, row.what});
    item->setToolTip(0, row.file);
    item->setToolTip(1, row.what);
  }
  lstWarnings->resizeColumnToContents(0);
  lstWarnings->setMinimumHeight(180);
  lstWarnings->setVisible(false);

  cmdDetails = new QPushButton("&Details...", this);
  cmdDetails->setObjectName("cmdDetails");
  cmdDetails->setEnabled(!warnings.empty());
  cmdDetails->setVisible(!warnings.empty());
  cmdOpenLog = new QPushButton("Open Run &Log", this);
  cmdOpenLog->setObjectName("cmdOpenLog");
  cmdOpenLog->setEnabled(has_log);
  cmdOK = new QPushButton("OK", this);
  cmdOK->setObjectName("cmdOK");
  for (QPushButton* b : {cmdDetails, cmdOpenLog, cmdOK}) b->setAutoDefault(true);
  cmdOK->setDefault(true);

  auto* top = new QHBoxLayout;
  top->addWidget(lblIcon);
  auto* texts = new QVBoxLayout;
  texts->addWidget(lblEndText);
  texts->addWidget(lblRunLog);
  top->addLayout(texts, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(cmdDetails);
  buttons->addStretch();
  buttons->addWidget(cmdOpenLog);
  buttons->addWidget(cmdOK);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(lstWarnings, 1);
  layout->addLayout(buttons);
  setMinimumWidth(460);

  connect(cmdDetails, &QPushButton::clicked, this, &EndDialog::cmdDetailsClick);
  connect(cmdOpenLog, &QPushButton::clicked, this, [open_log = std::move(open_log), log_path] {
    if (open_log) open_log(log_path);
  });
  connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
  cmdOK->setFocus();
}

void EndDialog::cmdDetailsClick() {
  lstWarnings->setVisible(!lstWarnings->isVisible());
  adjustSize();
}

}  // namespace kvt::gui
