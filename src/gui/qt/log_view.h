#pragma once
// A run log in a read-only text window: where the desktop has no viewer to
// open it with.
#include <QDialog>

class QPlainTextEdit;

namespace kvt::gui {

class LogViewDialog : public QDialog {
  Q_OBJECT

 public:
  LogViewDialog(const QString& title, const QString& text, QWidget* parent = nullptr);

 private:
  QPlainTextEdit* txtLog;
};

}  // namespace kvt::gui
