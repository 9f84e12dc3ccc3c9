#pragma once
// The program's own help: a page shipped inside the program, shown in a
// window of its own beside the main window.
#include <QDialog>

namespace kvt::gui {

inline const char* const kHelpPage = "qrc:/help/kvtdbmanager.html";

class HelpDialog : public QDialog {
  Q_OBJECT

 public:
  explicit HelpDialog(QWidget* parent = nullptr);
};

}  // namespace kvt::gui
