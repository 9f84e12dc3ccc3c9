#include "help_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "texts.h"

namespace kvt::gui {

HelpDialog::HelpDialog(const desktop::HelpContent& help, QWidget* parent) : QDialog(parent) {
  setObjectName("HelpBox");
  setWindowTitle(FromBytes(help.title));
  setModal(false);
  auto* browser = new QTextBrowser(this);
  browser->setObjectName("helpText");
  browser->setOpenExternalLinks(false);
  browser->setHtml(QString::fromUtf8(help.html.data(), static_cast<qsizetype>(help.html.size())));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
  auto* layout = new QVBoxLayout(this);
  if (!help.program_folder_line.empty()) {
    auto* folder = new QLabel(FromPathText(help.program_folder_line), this);
    folder->setObjectName("programFolder");
    folder->setWordWrap(true);
    folder->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(folder);
  }
  layout->addWidget(browser);
  layout->addWidget(buttons);
  resize(640, 560);
}

}  // namespace kvt::gui
