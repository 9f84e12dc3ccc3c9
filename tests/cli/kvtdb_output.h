#pragma once
// kvtdb run from the command tests: its exit status and what it wrote to
// stdout and stderr, lines compared as LF (Windows' text mode writes CR LF).
#include <string>
#include <vector>

#include "support/child_process.h"
#include "support/temp_folder.h"

namespace kvt::test {

struct Output {
  int status = -1;
  std::string out, err;
};

// Stdout goes through a file in `t`.
inline Output Kvtdb(const TempFolder& t, const std::vector<std::string>& args) {
  ProcessResult r = RunProcess(KVTDB_EXE, args, {}, t / "stdout");
  std::string out = ReadFile(t / "stdout"), err = r.err;
  std::erase(out, '\r');
  std::erase(err, '\r');
  return {r.status, out, err};
}

}  // namespace kvt::test
