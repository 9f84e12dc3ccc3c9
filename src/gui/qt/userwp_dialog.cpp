#include "userwp_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "texts.h"
#include "window_texts.h"

namespace kvt::gui {

UserWpDialog::UserWpDialog(AppState& state, Ui& ui, QWidget* parent)
    : QDialog(parent), own_(std::make_unique<desktop::MergeDialogModel>(state, ui)), model_(*own_) {
  Build();
}

UserWpDialog::UserWpDialog(desktop::MergeDialogModel& model, QWidget* parent) : QDialog(parent), model_(model) {
  Build();
}

UserWpDialog::~UserWpDialog() { model_.Attach(nullptr); }

void UserWpDialog::Build() {
  setObjectName("frmUserWP");
  setWindowTitle(desktop::kMergeDialogTitle);

  lblMessage = new QLabel(this);
  lblMessage->setObjectName("lblMessage");
  lblMessage->setWordWrap(true);
  lstUserFile = new QListWidget(this);
  lstUserFile->setObjectName("lstUserFile");
  lstUserFile->setSelectionMode(QAbstractItemView::SingleSelection);
  lstUserFile->setMinimumSize(300, 200);
  cmdOK = new QPushButton(desktop::kMergeOkText, this);
  cmdOK->setObjectName("cmdOK");
  cmdOK->setAutoDefault(true);
  cmdOK->setDefault(true);  // Enter merges unless another button has the focus
  cmdCancel = new QPushButton(desktop::kMergeCancelText, this);
  cmdCancel->setObjectName("cmdCancel");
  cmdCancel->setAutoDefault(true);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lblMessage);
  layout->addWidget(lstUserFile, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdOK);
  buttons->addWidget(cmdCancel);
  layout->addLayout(buttons);

  model_.Attach(this);

  connect(lstUserFile, &QListWidget::itemSelectionChanged, this, [this] {
    const auto selected = lstUserFile->selectedItems();
    model_.Select(selected.isEmpty() ? -1 : lstUserFile->row(selected.front()));
  });
  connect(cmdOK, &QPushButton::clicked, this, [this] { model_.Ok(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { model_.Cancel(); });
}

void UserWpDialog::SetMessage(const std::string& text) { lblMessage->setText(FromBytes(text)); }

void UserWpDialog::SetFiles(const std::vector<std::string>& names) {
  lstUserFile->blockSignals(true);
  lstUserFile->clear();
  for (const auto& name : names) lstUserFile->addItem(FromPathText(name));
  lstUserFile->blockSignals(false);
}

void UserWpDialog::SetListEnabled(bool enabled) { lstUserFile->setEnabled(enabled); }
void UserWpDialog::SetOkEnabled(bool enabled) { cmdOK->setEnabled(enabled); }

void UserWpDialog::ClearSelection() {
  lstUserFile->blockSignals(true);
  lstUserFile->clearSelection();
  lstUserFile->setCurrentItem(nullptr);
  lstUserFile->blockSignals(false);
}

void UserWpDialog::Close() { reject(); }

}  // namespace kvt::gui
