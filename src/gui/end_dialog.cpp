#include "end_dialog.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "dialogs.h"

namespace kvt::gui {

namespace {

QStyle::StandardPixmap PixmapOf(EndIcon icon) {
  switch (icon) {
    case EndIcon::Information:
      return QStyle::SP_MessageBoxInformation;
    case EndIcon::Warning:
      return QStyle::SP_MessageBoxWarning;
    case EndIcon::Critical:
      return QStyle::SP_MessageBoxCritical;
  }
  return QStyle::SP_MessageBoxInformation;
}

// A row as high as its message wrapped in the column's width: the tree asks
// the height without the width, which keeps the message on one line.
class WrappingDelegate : public QStyledItemDelegate {
 public:
  explicit WrappingDelegate(QTreeView* view) : QStyledItemDelegate(view), view_(view) {}
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem bounded(option);
    bounded.rect.setWidth(view_->columnWidth(index.column()));
    if (bounded.rect.height() <= 0) bounded.rect.setHeight(1);
    return QStyledItemDelegate::sizeHint(bounded, index);
  }

 private:
  QTreeView* view_;
};

// A file on one line, shortened in the middle so that its name shows; the
// tooltip has it whole.
class FileDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    option->features &= ~QStyleOptionViewItem::WrapText;
    option->textElideMode = Qt::ElideMiddle;
  }
};

const char* const kShowDetails = "&Details...";
const char* const kHideDetails = "Hide &Details";

}  // namespace

EndDialog::EndDialog(const RunOutcome& outcome, const std::vector<std::string>& warnings, const QString& log_path,
                     OpenLog open_log, const QStringList& folders, QWidget* parent)
    : QDialog(parent) {
  setObjectName("EndMessage");
  setWindowTitle(kDefaultTitle);

  lblIcon = new QLabel(this);
  lblIcon->setObjectName("lblIcon");
  const int icon_size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
  const EndIcon icon = IconOf(KindOf(outcome));
  lblIcon->setProperty("endIcon", static_cast<int>(icon));
  lblIcon->setPixmap(style()->standardIcon(PixmapOf(icon), nullptr, this).pixmap(icon_size, icon_size));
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
  // Messages wrap within their column; the rows grow as the column does.
  lstWarnings->setWordWrap(true);
  lstWarnings->setUniformRowHeights(false);
  lstWarnings->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  lstWarnings->setItemDelegateForColumn(0, new FileDelegate(lstWarnings));
  lstWarnings->setItemDelegateForColumn(1, new WrappingDelegate(lstWarnings));
  for (const auto& w : warnings) {
    WarningRow row = SplitWarning(w);
    auto* item = new QTreeWidgetItem(lstWarnings, {ShownFileName(row.file, folders), row.what});
    item->setToolTip(0, row.file);
    item->setToolTip(1, row.what);
  }
  lstWarnings->resizeColumnToContents(0);
  // A long name is shortened rather than crowding out the messages; its tooltip has it whole.
  lstWarnings->setColumnWidth(0, std::min(lstWarnings->columnWidth(0), 260));
  connect(lstWarnings->header(), &QHeaderView::sectionResized, lstWarnings, [this] { lstWarnings->doItemsLayout(); });
  lstWarnings->setMinimumHeight(180);
  lstWarnings->setVisible(false);

  cmdDetails = new QPushButton(kShowDetails, this);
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
  const bool show = lstWarnings->isHidden();
  lstWarnings->setVisible(show);
  cmdDetails->setText(show ? kHideDetails : kShowDetails);
  if (!show) {
    adjustSize();
    return;
  }
  // Room for the list both ways, within the screen; the user may resize further.
  const QRect screen_area = screen()->availableGeometry();
  const QSize wanted = QSize(760, 480).boundedTo(screen_area.size() * 9 / 10);
  resize(size().expandedTo(wanted));
  if (!screen_area.contains(frameGeometry())) move(screen_area.center() - rect().center());
}

}  // namespace kvt::gui
