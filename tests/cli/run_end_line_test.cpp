// What kvtdb says first when an update ends, and its exit status.
#include "run_end_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/run_driver.h"
#include "commands.h"

namespace kvt::cli {
namespace {

TEST(RunEndLine, EachEndKindHasItsLineAndStatus) {
  auto report = [](RunEnd end) {
    RunReport r;
    r.end = end;
    return r;
  };
  RunReport refused = report(RunEnd::Refused);
  refused.refusal = "1 scenery file could not be read: /fs9/Scenery/World/scenery/AP_Europe.bgl";
  RunReport busy = report(RunEnd::Refused);
  busy.refusal = kFolderBusy;
  RunReport failed = report(RunEnd::Completed);
  failed.io_failures = 2;
  RunReport threw = report(RunEnd::Cancelled);
  threw.error = "disk full";
  RunReport log_only = report(RunEnd::Completed);
  log_only.log_not_written = "/home/KVTDBMGR_Airport.LOG";
  struct Case {
    const char* what;
    const RunTexts& run;
    RunReport report;
    std::size_t warnings;
    bool late;
    std::string line;
    int status;
  };
  const std::vector<Case> cases{
      {"completed", kAirportRunTexts, report(RunEnd::Completed), 0, false, "kvtdb: the airport update completed",
       kExitOk},
      {"completed with a warning", kAirportRunTexts, report(RunEnd::Completed), 1, false,
       "kvtdb: the airport update completed with 1 warning", kExitOk},
      {"only the log failed", kAirportRunTexts, log_only, 1, false,
       "kvtdb: the airport update completed with 1 warning", kExitOk},
      {"late Ctrl-C", kDafifRunTexts, report(RunEnd::Completed), 3, true,
       "kvtdb: the DAFIF update completed with 3 warnings; Ctrl-C came after its last check point and changed "
       "nothing",
       kExitOk},
      {"refused", kAirportRunTexts, refused, 1, false,
       "kvtdb: the airport update was refused and changed nothing: 1 scenery file could not be read: "
       "/fs9/Scenery/World/scenery/AP_Europe.bgl",
       kExitFailed},
      {"folder busy", kDafifRunTexts, busy, 0, false,
       std::string("kvtdb: the DAFIF update was refused and changed nothing: ") + kFolderBusy, kExitFailed},
      {"failed", kAirportRunTexts, failed, 2, false,
       std::string("kvtdb: the airport update failed: ") + kAirportRunTexts.failed, kExitFailed},
      {"stopped on an error", kAirportRunTexts, threw, 0, false,
       "kvtdb: the airport update stopped on an error (disk full): the former databases are back", kExitFailed},
      {"cancelled", kAirportRunTexts, report(RunEnd::Cancelled), 0, false,
       "kvtdb: the airport update was cancelled: the former databases are restored", kExitInterrupted},
      {"DAFIF cancelled", kDafifRunTexts, report(RunEnd::Cancelled), 0, false,
       std::string("kvtdb: the DAFIF update was cancelled: ") + kDafifRunTexts.cancelled, kExitInterrupted},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const RunEndLine end = DescribeRunEnd(c.run, c.report, c.warnings, c.late);
    EXPECT_EQ(end.text, c.line);
    EXPECT_EQ(end.status, c.status);
    EXPECT_EQ(end.text.find('\n'), std::string::npos);
  }
}

}  // namespace
}  // namespace kvt::cli
