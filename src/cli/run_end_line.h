#pragma once
// What kvtdb says first when an update ends, and the exit status of that end.
#include <cstddef>
#include <string>

namespace kvt {
struct RunReport;
}

namespace kvt::cli {

struct RunTexts {
  const char* name;       // "airport update"
  const char* cancelled;  // what a cancel left: "the former databases are restored"
  const char* failed;     // what a failed write left
};

inline constexpr RunTexts kAirportRunTexts{
    "airport update", "the former databases are restored",
    "the airport databases could not be written; the former ones are kept (see the warnings below)"};
inline constexpr RunTexts kDafifRunTexts{
    "DAFIF update", "the databases it had not finished keep their former version",
    "some databases could not be written and keep their former version (named in the warnings below)"};

struct RunEndLine {
  std::string text;  // one line, "kvtdb: the airport update ..."
  int status = 0;    // 0 completed, 1 refused or failed, 130 cancelled
};

// `late_interrupt`: Ctrl-C came, but after the run's last check point.
RunEndLine DescribeRunEnd(const RunTexts& run, const RunReport& report, std::size_t warnings, bool late_interrupt);

}  // namespace kvt::cli
