#pragma once
// How the window puts message boxes and modal dialogs before the user. The
// program uses Qt's; tests replace it to answer from a script.
#include <QMessageBox>
#include <QString>

class QDialog;
class QWidget;

namespace kvt::gui {

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // A message box with an OK button and the icon.
  virtual void MessageOk(QWidget* parent, const QString& text, const QString& title, QMessageBox::Icon icon);
  // Yes and No with the critical-error icon; true for Yes. default_yes:
  // Enter answers Yes, else No.
  virtual bool AskYesNoCritical(QWidget* parent, const QString& text, const QString& title, bool default_yes);
  // Yes and No with the question icon, No the default; true for Yes.
  virtual bool AskYesNo(QWidget* parent, const QString& text, const QString& title);
  // Shows the dialog modally; its result (QDialog::Accepted or Rejected).
  virtual int ShowModal(QDialog& dialog);
  // Opens a file in the desktop's viewer for its kind (the run log); false
  // when the desktop has none to open it with.
  virtual bool OpenFile(const QString& path);
};

}  // namespace kvt::gui
