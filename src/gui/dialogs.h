#pragma once
// How the window puts message boxes and modal dialogs before the user. The
// program uses Qt's; tests replace it to answer from a script.
#include <QString>

class QDialog;
class QWidget;

namespace kvt::gui {

// Title of the message boxes that set none.
inline const char* const kDefaultTitle = "Korvanta Database Manager";

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // A message box with an OK button.
  virtual void MessageOk(QWidget* parent, const QString& text, const QString& title);
  // Yes and No with the critical-error icon; true for Yes.
  virtual bool AskYesNoCritical(QWidget* parent, const QString& text, const QString& title);
  // Shows the dialog modally; its result (QDialog::Accepted or Rejected).
  virtual int ShowModal(QDialog& dialog);
  // Opens a file in the desktop's viewer for its kind (the run log).
  virtual void OpenFile(const QString& path);
};

}  // namespace kvt::gui
