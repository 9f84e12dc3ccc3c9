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
  using OpenLog = std::function<void(const QString& path)>;

  // log_path empty or missing on disk: the run wrote no log. The details
  // list shows files relative to the first of `folders` that holds them.
  EndDialog(const RunOutcome& outcome, const std::vector<std::string>& warnings, const QString& log_path,
            OpenLog open_log, const QStringList& folders = {}, QWidget* parent = nullptr);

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
