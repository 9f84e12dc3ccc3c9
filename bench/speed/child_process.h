#pragma once
// Runs this program again in a child process and reports what it printed
// and its peak resident memory: each measurement starts from a clean
// address space, so one run's memory never counts toward another's.
#include <string>
#include <vector>

namespace kvt::bench {

struct ChildResult {
  bool ok = false;
  std::string output;     // the child's standard output
  long peak_rss_kib = 0;  // ru_maxrss of the child
};

ChildResult RunSelf(const std::vector<std::string>& args);

}  // namespace kvt::bench
