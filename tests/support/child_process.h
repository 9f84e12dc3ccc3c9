#pragma once
// Runs a program with its stderr read line by line, as the command line
// tests need it; the one place the tests start processes.
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace kvt::test {

struct ProcessResult {
  int status = -1;  // exit code; 128 + signal when a signal ended it
  std::string err;
};

// Asks the running child to stop as Ctrl-C would; false when the system
// cannot deliver that here.
using Interrupter = std::function<bool()>;
using LineHandler = std::function<void(const std::string& line, const Interrupter& interrupt)>;

// The child's stdout goes to `out` when given (created or emptied), else to
// the tests' own.
ProcessResult RunProcess(const std::string& exe, const std::vector<std::string>& args, const LineHandler& on_line = {},
                         const std::filesystem::path& out = {});

// Variables the child gets besides the tests' own environment.
using Environment = std::vector<std::pair<std::string, std::string>>;

// Starts the program with `env` added and its stdout dropped, and kills it
// outright (SIGKILL; TerminateProcess on Windows: no chance to clean up) at
// the first line of its stderr that starts with `kill_at`, unless it ends
// before. `at_line`, when given, runs at that line before the kill,
// while the program waits there (to see what another process meets then).
struct KillResult {
  bool killed = false;  // false: it ended on its own, with `status`
  int status = -1;
  std::string err;  // up to the kill
};
KillResult RunProcessKilledAtLine(const std::string& exe, const std::vector<std::string>& args, const Environment& env,
                                  const std::string& kill_at, const std::function<void()>& at_line = {});

}  // namespace kvt::test
