#pragma once
// The program's own help: a page shipped inside the program, shown in a
// window of its own beside the main window.
#include <QDialog>

#include <string>

namespace kvt::gui {

inline const char* const kHelpPage = "qrc:/help/kvtdbmanager.html";

class HelpDialog : public QDialog {
  Q_OBJECT

 public:
  // `program_folder` says which folder is in use and why; empty shows no line.
  explicit HelpDialog(const std::string& program_folder = {}, QWidget* parent = nullptr);
};

}  // namespace kvt::gui
