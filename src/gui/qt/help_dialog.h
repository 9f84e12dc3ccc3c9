#pragma once
// The program's own help: a page shipped inside the program, shown in a
// window of its own beside the main window.
#include <QDialog>

#include "help_content.h"

namespace kvt::gui {

class HelpDialog : public QDialog {
  Q_OBJECT

 public:
  explicit HelpDialog(const desktop::HelpContent& help, QWidget* parent = nullptr);
};

}  // namespace kvt::gui
