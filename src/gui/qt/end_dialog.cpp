#include "end_dialog.h"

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

#include "texts.h"
#include "window_texts.h"

namespace kvt::gui {

namespace {

using desktop::EndIcon;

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

}  // namespace

EndDialog::EndDialog(const desktop::EndMessage& message, OpenLog open_log, QWidget* parent) : QDialog(parent) {
  setObjectName("EndMessage");
  setWindowTitle(FromBytes(message.title));

  lblIcon = new QLabel(this);
  lblIcon->setObjectName("lblIcon");
  const int icon_size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
  const EndIcon icon = message.icon;
  lblIcon->setProperty("endIcon", static_cast<int>(icon));
  lblIcon->setPixmap(style()->standardIcon(PixmapOf(icon), nullptr, this).pixmap(icon_size, icon_size));
  lblIcon->setAlignment(Qt::AlignTop);
  lblEndText = new QLabel(FromBytes(message.text), this);
  lblEndText->setObjectName("lblEndText");
  lblEndText->setWordWrap(true);

  lblRunLog = new QLabel(FromBytes(message.log_line), this);
  lblRunLog->setObjectName("lblRunLog");
  lblRunLog->setWordWrap(true);
  lblRunLog->setTextInteractionFlags(Qt::TextSelectableByMouse);

  lstWarnings = new QTreeWidget(this);
  lstWarnings->setObjectName("lstWarnings");
  lstWarnings->setHeaderLabels({desktop::kFileColumn, desktop::kWhatColumn});
  lstWarnings->setRootIsDecorated(false);
  lstWarnings->setAlternatingRowColors(true);
  lstWarnings->header()->setStretchLastSection(true);
  // Messages wrap within their column; the rows grow as the column does.
  lstWarnings->setWordWrap(true);
  lstWarnings->setUniformRowHeights(false);
  lstWarnings->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  lstWarnings->setItemDelegateForColumn(0, new FileDelegate(lstWarnings));
  lstWarnings->setItemDelegateForColumn(1, new WrappingDelegate(lstWarnings));
  for (const auto& row : message.rows) {
    const QString what = FromBytes(row.what);
    auto* item = new QTreeWidgetItem(lstWarnings, {FromBytes(row.file), what});
    item->setToolTip(0, FromBytes(row.file_whole));
    item->setToolTip(1, what);
  }
  lstWarnings->resizeColumnToContents(0);
  // A long name is shortened rather than crowding out the messages; its tooltip has it whole.
  lstWarnings->setColumnWidth(0, std::min(lstWarnings->columnWidth(0), 260));
  connect(lstWarnings->header(), &QHeaderView::sectionResized, lstWarnings, [this] { lstWarnings->doItemsLayout(); });
  lstWarnings->setMinimumHeight(180);
  lstWarnings->setVisible(false);

  const bool details = !message.rows.empty();
  cmdDetails = new QPushButton(desktop::kShowDetails, this);
  cmdDetails->setObjectName("cmdDetails");
  cmdDetails->setEnabled(details);
  cmdDetails->setVisible(details);
  cmdOpenLog = new QPushButton(desktop::kOpenLogText, this);
  cmdOpenLog->setObjectName("cmdOpenLog");
  cmdOpenLog->setEnabled(!message.log_path.empty());
  cmdOK = new QPushButton(desktop::kEndOkText, this);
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
  connect(cmdOpenLog, &QPushButton::clicked, this, [open_log = std::move(open_log), path = message.log_path] {
    if (open_log) open_log(path);
  });
  connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
  cmdOK->setFocus();
}

void EndDialog::cmdDetailsClick() {
  const bool show = lstWarnings->isHidden();
  lstWarnings->setVisible(show);
  cmdDetails->setText(show ? desktop::kHideDetails : desktop::kShowDetails);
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
