#pragma once
// Runs a program with its stderr read line by line, as the command line
// tests need it; the one place the tests start processes.
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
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

// Starts the program with its output dropped and kills it outright (SIGKILL;
// TerminateProcess on Windows: no chance to clean up) once `after` has
// passed, unless it ended before.
struct KillResult {
  bool killed = false;  // false: it had ended by then, with `status`
  int status = -1;
};
KillResult RunProcessKilledAfter(const std::string& exe, const std::vector<std::string>& args,
                                 std::chrono::microseconds after);

}  // namespace kvt::test
