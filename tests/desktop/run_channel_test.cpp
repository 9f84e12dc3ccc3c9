// The channel between a run's thread and the window: only the latest status
// and bar reach the screen, a check point takes the answer to an open
// question, a Yes is taken once, and a window that goes releases whatever
// waits.
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "run_channel.h"

namespace kvt::test {
namespace {

using desktop::RunChannel;

// Posted calls kept until the test runs them (the window's event loop).
struct Posted {
  std::mutex mutex;
  std::condition_variable changed;
  std::deque<std::function<void()>> calls;
  RunChannel::Post post() {
    return [this](std::function<void()> call) {
      std::lock_guard lock(mutex);
      calls.push_back(std::move(call));
      changed.notify_all();
    };
  }
  void WaitForACall() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return !calls.empty(); });
  }
  void RunOne() {
    WaitForACall();
    std::function<void()> call;
    {
      std::lock_guard lock(mutex);
      call = std::move(calls.front());
      calls.pop_front();
    }
    call();
  }
  std::size_t Size() {
    std::lock_guard lock(mutex);
    return calls.size();
  }
};

TEST(RunChannel, OnlyTheLatestStatusAndBarArePainted) {
  Posted posted;
  RunChannel channel(posted.post());
  EXPECT_FALSE(channel.TakeFrame().status);
  for (int i = 0; i < 10000; ++i) {
    channel.SetStatus("record " + std::to_string(i));
    channel.SetBar(i % 101);
  }
  RunChannel::Frame frame = channel.TakeFrame();
  EXPECT_EQ(*frame.status, "record 9999");
  EXPECT_EQ(*frame.bar, 9999 % 101);
  frame = channel.TakeFrame();  // nothing new: nothing to paint
  EXPECT_FALSE(frame.status || frame.bar);
  EXPECT_EQ(posted.Size(), 0u);
}

TEST(RunChannel, ACheckPointTakesTheAnswer) {
  for (const bool yes : {true, false}) {
    Posted posted;
    RunChannel channel(posted.post());
    channel.OpenQuestion();
    std::atomic<bool> taken{false};
    std::thread run([&] { taken = channel.TakeConfirmedCancel(); });
    channel.Answer(yes);
    run.join();
    EXPECT_EQ(bool(taken), yes);
    EXPECT_FALSE(channel.TakeConfirmedCancel());  // a Yes is honoured once
    EXPECT_FALSE(channel.DropUntakenCancel());
  }
}

TEST(RunChannel, AYesAfterTheLastCheckPointIsDropped) {
  Posted posted;
  RunChannel channel(posted.post());
  channel.OpenQuestion();
  channel.Answer(true);
  EXPECT_TRUE(channel.DropUntakenCancel());
  EXPECT_FALSE(channel.TakeConfirmedCancel());
}

TEST(RunChannel, CallsWaitForTheWindow) {
  Posted posted;
  RunChannel channel(posted.post());
  int answered = 0;
  std::atomic<bool> ran{false};
  std::thread run([&] { ran = channel.Call([&] { answered = 42; }); });
  posted.RunOne();
  run.join();
  EXPECT_TRUE(ran);
  EXPECT_EQ(answered, 42);
}

TEST(RunChannel, AWindowThatGoesReleasesTheRun) {
  Posted posted;
  RunChannel channel(posted.post());
  channel.OpenQuestion();
  std::atomic<bool> call_ran{true}, cancel{false};
  std::thread run([&] {
    call_ran = channel.Call([] {});
    cancel = channel.TakeConfirmedCancel();
  });
  posted.WaitForACall();
  channel.Close();
  run.join();
  EXPECT_FALSE(call_ran);
  EXPECT_TRUE(cancel);  // the run stops at its next check point
  channel.Send([] {});
  EXPECT_EQ(posted.Size(), 1u);  // nothing more is posted
}

}  // namespace
}  // namespace kvt::test
