#pragma once
// The one message after a run: how it ended, its warnings, its run log.
#include <QString>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "io/run_end.h"

namespace kvt::gui {

struct RunOutcome {
  QString run_name;  // "airport update", "DAFIF update"
  RunEnd end = RunEnd::Completed;
  std::optional<std::string> error;  // the run threw; it was undone
  bool late_cancel = false;          // a Yes came after the run's last check point
  std::size_t warnings = 0;
};

enum class EndKind { Completed, CompletedWithWarnings, Cancelled, Failed };

EndKind KindOf(const RunOutcome& outcome);
QString EndText(const RunOutcome& outcome);

// A warning as the details list shows it: the file it is about (empty when
// it names none) and what happened.
struct WarningRow {
  QString file;
  QString what;
};
WarningRow SplitWarning(std::string_view text);

}  // namespace kvt::gui
