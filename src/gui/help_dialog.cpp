#include "help_dialog.h"

#include <QDialogButtonBox>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace kvt::gui {

HelpDialog::HelpDialog(QWidget* parent) : QDialog(parent) {
  setObjectName("HelpBox");
  setWindowTitle("Korvanta Database Manager - Help");
  setModal(false);
  auto* browser = new QTextBrowser(this);
  browser->setObjectName("helpText");
  browser->setOpenExternalLinks(false);
  browser->setSource(QUrl(kHelpPage));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(browser);
  layout->addWidget(buttons);
  resize(640, 560);
}

}  // namespace kvt::gui
