// The calls a side task would make of the window, kept and made later in
// the order they came.
#include "dafif/recorded_progress.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/recording_ui.h"

namespace kvt::dafif {
namespace {

TEST(RecordedProgress, MakesTheKeptCallsInTheirOrder) {
  RecordedProgress kept;
  kept.SetBarVisible(true);
  kept.SetStatus("Rearranging SIDs...");
  kept.SetBar(33);
  kept.Warn("a warning");
  kept.SetBar(67);
  kept.Yield();
  kept.SetStatus(std::string("built ") + "text");
  kept.SetBarVisible(false);

  test::RecordingUi ui;
  ui.SetStatus("before");
  kept.ReplayTo(ui);
  EXPECT_EQ(ui.calls, (std::vector<std::string>{"status:before", "bar:show", "status:Rearranging SIDs...", "yield",
                                                "status:built text", "bar:hide"}));
  EXPECT_EQ(ui.bar_values, (std::vector<int>{33, 67}));
  EXPECT_EQ(ui.warnings, std::vector<std::string>{"a warning"});

  // Kept, not used up: made again, the same calls again.
  test::RecordingUi again;
  kept.ReplayTo(again);
  EXPECT_EQ(again.calls.size(), 5u);
}

}  // namespace
}  // namespace kvt::dafif
