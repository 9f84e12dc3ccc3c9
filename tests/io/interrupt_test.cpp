// Ctrl-C: the first sets the flag the runs read at their check points; a
// second, while the first is being answered, ends the process at once.
#include "io/platform/interrupt.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>

namespace kvt::platform {
namespace {

#ifndef _WIN32
TEST(InterruptDeathTest, FirstCtrlCSetsTheFlagASecondEndsAtOnce) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // One: the process goes on, the flag set.
  EXPECT_EXIT(
      {
        InstallInterruptHandler();
        std::raise(SIGINT);
        std::exit(InterruptRequested() ? 7 : 8);
      },
      ::testing::ExitedWithCode(7), "");
  // Two: ended with 130 before the code after them runs.
  EXPECT_EXIT(
      {
        InstallInterruptHandler();
        std::raise(SIGINT);
        std::raise(SIGINT);
        std::exit(8);
      },
      ::testing::ExitedWithCode(130), "stopping at once");
}
#endif

}  // namespace
}  // namespace kvt::platform
