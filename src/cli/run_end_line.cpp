#include "run_end_line.h"

#include "app/run_driver.h"
#include "commands.h"
#include "terminal_ui.h"

namespace kvt::cli {

RunEndLine DescribeRunEnd(const RunTexts& run, const RunReport& report, std::size_t warnings, bool late_interrupt) {
  const std::string the = std::string("kvtdb: the ") + run.name;
  if (report.error)
    return {the + " stopped on an error (" + *report.error + "): the former databases are back", kExitFailed};
  switch (report.end) {
    case RunEnd::Refused:
      return {the + " was refused and changed nothing: " + report.refusal, kExitFailed};
    case RunEnd::Cancelled:
      return {the + " was cancelled: " + run.cancelled, kExitInterrupted};
    case RunEnd::Completed:
      break;
  }
  if (report.io_failures > 0) return {the + " failed: " + run.failed, kExitFailed};
  std::string text = the + " completed";
  if (warnings > 0) text += " with " + std::to_string(warnings) + (warnings == 1 ? " warning" : " warnings");
  if (late_interrupt) text += "; Ctrl-C came after its last check point and changed nothing";
  return {text, kExitOk};
}

int FinishRun(TerminalUi& ui, const RunTexts& run, const RunReport& report) {
  const bool late = report.end == RunEnd::Completed && ui.InterruptSeen();
  const RunEndLine end = DescribeRunEnd(run, report, ui.warning_count(), late);
  const bool silent = ui.quiet() && end.status == kExitOk && ui.warning_count() == 0 && !late;
  ui.Finish(silent ? std::string() : end.text);
  return end.status;
}

}  // namespace kvt::cli
