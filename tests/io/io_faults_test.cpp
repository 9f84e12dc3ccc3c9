// A stop in place of a failure: the kill tests' hold on the program runs at
// the counted call the fault names, once, and that call goes on unharmed.
#include "io/io_faults.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace kvt {
namespace {

TEST(IoFaults, AStopRunsOnceAtTheCountedCallAndFailsNothing) {
  const std::vector<IoCallSeen> run{{IoCall::Open, "a.kvt"},  {IoCall::Write, "a.kvt"},  {IoCall::Open, "b.kvt"},
                                    {IoCall::Write, "b.kvt"}, {IoCall::Rename, "b.kvt"}, {IoCall::Write, "a.kvt"}};
  struct Case {
    std::optional<IoCall> call;
    std::string file;
    long at;
    int stops_at;  // index into run; -1: none
  };
  const Case cases[] = {
      {std::nullopt, "", 3, 2},       {IoCall::Write, "", 3, 5}, {std::nullopt, "B.KVT", 2, 3},
      {IoCall::Write, "b.kvt", 1, 3}, {std::nullopt, "", 7, -1}, {std::nullopt, "", 0, -1},
      {IoCall::Sync, "", 1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("at " + std::to_string(c.at) + " of " + (c.call ? IoCallName(*c.call) : "all") + " on '" + c.file +
                 "'");
    std::vector<int> stops;
    int index = 0;
    IoFault fault;
    fault.call = c.call;
    fault.file = c.file;
    fault.at = c.at;
    IoFaults faults(fault, [&](const IoCallSeen& seen) {
      stops.push_back(index);
      EXPECT_EQ(seen.call, run[index].call);
      EXPECT_EQ(seen.file, run[index].file);
    });
    for (; index < static_cast<int>(run.size()); ++index) {
      errno = 0;
      EXPECT_EQ(faults.Before(run[index].call, run[index].file), 0);
      EXPECT_EQ(errno, 0);
    }
    EXPECT_EQ(stops, c.stops_at < 0 ? std::vector<int>{} : std::vector<int>{c.stops_at});
    EXPECT_EQ(faults.failed(), 0);
    EXPECT_EQ(faults.calls(), static_cast<long>(run.size()));
  }
}

}  // namespace
}  // namespace kvt
