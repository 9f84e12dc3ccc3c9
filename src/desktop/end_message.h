#pragma once
// The one message after a run, as the view shows it: how it ended, the
// run log, and a Details... list of its warnings.
#include <string>
#include <vector>

namespace kvt::desktop {

enum class EndIcon { Information, Warning, Critical };

// A warning as the details list shows it: the file it is about (empty when
// it names none) and what happened.
struct WarningRow {
  std::string file;
  std::string what;
};

struct EndMessage {
  std::string title;
  EndIcon icon = EndIcon::Information;
  std::string text;      // lblEndText: one or two lines
  std::string log_line;  // lblRunLog
  std::string log_path;  // empty: no run log to open (cmdOpenLog disabled)
  // lstWarnings, hidden until cmdDetails is pressed; cmdDetails shows only
  // when there are rows. `file` is shortened to the folder that holds it,
  // `file_whole` is the tooltip.
  struct Row {
    std::string file;
    std::string file_whole;
    std::string what;
  };
  std::vector<Row> rows;
};

}  // namespace kvt::desktop
