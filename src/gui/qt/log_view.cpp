#include "log_view.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace kvt::gui {

LogViewDialog::LogViewDialog(const QString& title, const QString& text, QWidget* parent) : QDialog(parent) {
  setObjectName("RunLogView");
  setWindowTitle(title);

  txtLog = new QPlainTextEdit(this);
  txtLog->setObjectName("txtLog");
  txtLog->setReadOnly(true);
  txtLog->setLineWrapMode(QPlainTextEdit::NoWrap);
  txtLog->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  txtLog->setPlainText(text);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(txtLog, 1);
  layout->addWidget(buttons);
  resize(720, 480);
}

}  // namespace kvt::gui
