#include "log_view.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "texts.h"

namespace kvt::gui {

LogViewDialog::LogViewDialog(const QString& path, QWidget* parent) : QDialog(parent) {
  setObjectName("RunLogView");
  setWindowTitle("Run log - " + QFileInfo(path).fileName());

  txtLog = new QPlainTextEdit(this);
  txtLog->setObjectName("txtLog");
  txtLog->setReadOnly(true);
  txtLog->setLineWrapMode(QPlainTextEdit::NoWrap);
  txtLog->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  QFile file(path);
  if (file.open(QIODevice::ReadOnly)) {
    const QByteArray bytes = file.readAll();
    QString text = FromBytes(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    text.remove(QLatin1Char('\r'));
    txtLog->setPlainText(text);
  } else {
    txtLog->setPlainText("The run log " + path + " cannot be read.");
  }

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(txtLog, 1);
  layout->addWidget(buttons);
  resize(720, 480);
}

}  // namespace kvt::gui
