#pragma once
// The one message after a run: how it ended, its warnings, its run log.
#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "io/run_end.h"

namespace kvt {
struct RunReport;
}

namespace kvt::gui {

struct RunOutcome {
  QString run_name;  // "airport update", "DAFIF update"
  RunEnd end = RunEnd::Completed;
  std::optional<std::string> error;  // the run threw; it was undone
  bool late_cancel = false;          // a Yes came after the run's last check point
  std::size_t warnings = 0;
  std::string refusal;    // why a refused run changed nothing; may be empty
  int io_failures = 0;    // databases (or the run log) not written
  QStringList unwritten;  // the databases among them, by name
};

// The outcome of a run as its report and warnings tell it. A run the driver
// did not start (the folder busy, an unfinished set) is a refusal.
RunOutcome OutcomeOf(const QString& run_name, const RunReport& report, const std::vector<std::string>& warnings,
                     bool late_cancel);

enum class EndKind { Completed, CompletedWithWarnings, LateCancel, Cancelled, Refused, Failed, Error };

EndKind KindOf(const RunOutcome& outcome);
// First line: how the run ended; a second line where the databases need it.
QString EndText(const RunOutcome& outcome);

enum class EndIcon { Information, Warning, Critical };
EndIcon IconOf(EndKind kind);

// The database files (base names, "Airport.kvt") the warnings say could not
// be created or written, each once, in the order named.
QStringList UnwrittenDatabases(const std::vector<std::string>& warnings);

// A warning as the details list shows it: the file it is about (empty when
// it names none) and what happened.
struct WarningRow {
  QString file;
  QString what;
};
WarningRow SplitWarning(std::string_view text);

// The file as the list shows it: relative to the first folder that holds it
// (the simulator or the DAFIF folder), else as given. Names compare without
// regard to case, as the program's paths do.
QString ShownFileName(const QString& file, const QStringList& folders);

}  // namespace kvt::gui
