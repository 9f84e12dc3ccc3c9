#pragma once
// How a run ended, as its end message words it.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "end_message.h"
#include "io/run_end.h"

namespace kvt {
struct RunReport;
}

namespace kvt::desktop {

struct RunOutcome {
  std::string run_name;  // "airport update", "DAFIF update"
  RunEnd end = RunEnd::Completed;
  std::optional<std::string> error;  // the run threw; it was undone
  bool late_cancel = false;          // a Yes came after the run's last check point
  std::size_t warnings = 0;
  std::string refusal;                 // why a refused run changed nothing; may be empty
  int io_failures = 0;                 // databases (or the run log) not written
  std::vector<std::string> unwritten;  // the databases among them, by name
};

// The outcome of a run as its report and warnings tell it. A run the driver
// did not start (the folder busy, an unfinished set) is a refusal.
RunOutcome OutcomeOf(const std::string& run_name, const RunReport& report, const std::vector<std::string>& warnings,
                     bool late_cancel);

enum class EndKind { Completed, CompletedWithWarnings, LateCancel, Cancelled, Refused, Failed, Error };

EndKind KindOf(const RunOutcome& outcome);
// First line: how the run ended; a second line where the databases need it.
std::string EndText(const RunOutcome& outcome);
EndIcon IconOf(EndKind kind);

// The database files (base names, "Airport.kvt") the warnings say could not
// be created or written, each once, in the order named.
std::vector<std::string> UnwrittenDatabases(const std::vector<std::string>& warnings);

WarningRow SplitWarning(std::string_view text);

// The file as the list shows it: relative to the first folder that holds it
// (the simulator or the DAFIF folder), else as given. Names compare without
// regard to case, as the program's paths do.
std::string ShownFileName(const std::string& file, const std::vector<std::string>& folders);

// The whole end message. log_path empty or missing on disk (exists false):
// the run wrote no log.
EndMessage MakeEndMessage(const RunOutcome& outcome, const std::vector<std::string>& warnings,
                          const std::string& log_path, bool log_exists, const std::vector<std::string>& folders);

}  // namespace kvt::desktop
