#pragma once
// kvtdb started from the tests, the one way they start it: the kvtdb built
// beside them (KVTDB_EXE, a definition of each test program, so this header
// is all inline), its stderr read line by line, its stdout to a file where
// one is given.
#include <filesystem>
#include <string>
#include <vector>

#include "support/child_process.h"
#include "support/temp_folder.h"

namespace kvt::test {

inline ProcessResult RunKvtdb(const std::vector<std::string>& args, const LineHandler& on_line = {},
                              const std::filesystem::path& out = {}) {
  return RunProcess(KVTDB_EXE, args, on_line, out);
}

#ifndef _WIN32
// With `unset` taken away from its environment and `env` set.
inline ProcessResult RunKvtdbWithEnvironment(const std::vector<std::string>& args, const Environment& env,
                                             const std::vector<std::string>& unset, const std::filesystem::path& out) {
  return RunProcessWithEnvironment(KVTDB_EXE, args, env, unset, out);
}
#endif

// Stdout and stderr to the files given (or stdout to the tests' own,
// stderr nowhere). Returns the exit status.
inline int RunKvtdbCommand(const std::vector<std::string>& args, const std::filesystem::path& out = {},
                           const std::filesystem::path& err = {}) {
  ProcessResult r = RunKvtdb(args, {}, out);
  if (!err.empty()) WriteFile(err, r.err);
  return r.status;
}

struct Output {
  int status = -1;
  std::string out, err;
};

// Stdout through a file in `t`; lines compared as LF (Windows' text mode
// writes CR LF).
inline Output Kvtdb(const TempFolder& t, const std::vector<std::string>& args) {
  ProcessResult r = RunKvtdb(args, {}, t / "stdout");
  std::string out = ReadFile(t / "stdout"), err = r.err;
  std::erase(out, '\r');
  std::erase(err, '\r');
  return {r.status, out, err};
}

// With `env` added, killed outright at the first stderr line that starts with `kill_at`.
inline KillResult RunKvtdbKilledAtLine(const std::vector<std::string>& args, const Environment& env,
                                       const std::string& kill_at) {
  return RunProcessKilledAtLine(KVTDB_EXE, args, env, kill_at);
}

}  // namespace kvt::test
