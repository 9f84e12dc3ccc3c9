#pragma once
// The end message of a run: how it ended, a Details... list of its
// warnings, and the run log with a button that opens it.
#include <QDialog>
#include <QStringList>

#include <functional>
#include <string>
#include <vector>

#include "end_message.h"

class QLabel;
class QPushButton;
class QTreeWidget;

namespace kvt::gui {

class EndDialog : public QDialog {
  Q_OBJECT

 public:
  using OpenLog = std::function<void(const std::string& path)>;

  // As the window model words it; open_log for cmdOpenLog.
  EndDialog(const desktop::EndMessage& message, OpenLog open_log, QWidget* parent = nullptr);

 private:
  void cmdDetailsClick();

  QLabel* lblIcon;
  QLabel* lblEndText;
  QLabel* lblRunLog;
  QTreeWidget* lstWarnings;
  QPushButton* cmdDetails;
  QPushButton* cmdOpenLog;
  QPushButton* cmdOK;
};

}  // namespace kvt::gui
