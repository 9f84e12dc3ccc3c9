#include "help_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "texts.h"

namespace kvt::gui {

HelpDialog::HelpDialog(const std::string& program_folder, QWidget* parent) : QDialog(parent) {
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
  if (!program_folder.empty()) {
    auto* folder = new QLabel(FromPathText("Program folder: " + program_folder), this);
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
