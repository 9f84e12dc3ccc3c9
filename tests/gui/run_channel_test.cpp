// The channel between a run's thread and the window: only the latest status
// and bar reach the screen, a check point waits for an open question, a Yes
// is taken once, and a window that goes releases whatever waits.
#include <QtTest>

#include <atomic>
#include <chrono>
#include <deque>
#include <thread>

#include "run_channel.h"

namespace kvt::test {

namespace {

using namespace std::chrono_literals;
using desktop::RunChannel;

// Posted calls kept until the test runs them (the window's event loop).
struct Posted {
  std::mutex mutex;
  std::deque<std::function<void()>> calls;
  RunChannel::Post post() {
    return [this](std::function<void()> call) {
      std::lock_guard lock(mutex);
      calls.push_back(std::move(call));
    };
  }
  bool RunOne() {
    std::function<void()> call;
    {
      std::lock_guard lock(mutex);
      if (calls.empty()) return false;
      call = std::move(calls.front());
      calls.pop_front();
    }
    call();
    return true;
  }
};

}  // namespace

class RunChannelTest : public QObject {
  Q_OBJECT

 private slots:
  void OnlyTheLatestStatusAndBarArePainted() {
    Posted posted;
    RunChannel channel(posted.post());
    QVERIFY(!channel.TakeFrame().status);
    for (int i = 0; i < 10000; ++i) {
      channel.SetStatus("record " + std::to_string(i));
      channel.SetBar(i % 101);
    }
    RunChannel::Frame frame = channel.TakeFrame();
    QCOMPARE(*frame.status, std::string("record 9999"));
    QCOMPARE(*frame.bar, 9999 % 101);
    frame = channel.TakeFrame();  // nothing new: nothing to paint
    QVERIFY(!frame.status && !frame.bar);
    QVERIFY(posted.calls.empty());
  }

  void ACheckPointWaitsForTheAnswer() {
    struct Case {
      bool yes;
      bool taken;
    };
    for (const Case c : {Case{true, true}, Case{false, false}}) {
      Posted posted;
      RunChannel channel(posted.post());
      channel.OpenQuestion();
      std::atomic<bool> passed{false}, taken{false};
      std::thread run([&] {
        taken = channel.TakeConfirmedCancel();
        passed = true;
      });
      std::this_thread::sleep_for(50ms);
      QVERIFY(!passed);  // held while the question is open
      channel.Answer(c.yes);
      run.join();
      QCOMPARE(bool(taken), c.taken);
      QVERIFY(!channel.TakeConfirmedCancel());  // a Yes is honoured once
      QVERIFY(!channel.DropUntakenCancel());
    }
  }

  void AYesAfterTheLastCheckPointIsDropped() {
    Posted posted;
    RunChannel channel(posted.post());
    channel.OpenQuestion();
    channel.Answer(true);
    QVERIFY(channel.DropUntakenCancel());
    QVERIFY(!channel.TakeConfirmedCancel());
  }

  void CallsWaitForTheWindow() {
    Posted posted;
    RunChannel channel(posted.post());
    int answered = 0;
    std::atomic<bool> done{false}, ran{false};
    std::thread run([&] {
      ran = channel.Call([&] { answered = 42; });
      done = true;
    });
    while (!posted.RunOne()) std::this_thread::sleep_for(1ms);
    run.join();
    QVERIFY(done && ran);
    QCOMPARE(answered, 42);
  }

  void AWindowThatGoesReleasesTheRun() {
    Posted posted;
    RunChannel channel(posted.post());
    channel.OpenQuestion();
    std::atomic<bool> call_ran{true}, cancel{false};
    std::thread run([&] {
      call_ran = channel.Call([] {});
      cancel = channel.TakeConfirmedCancel();
    });
    while (posted.calls.empty()) std::this_thread::sleep_for(1ms);
    channel.Close();
    run.join();
    QVERIFY(!call_ran);
    QVERIFY(cancel);  // the run stops at its next check point
    channel.Send([] {});
    QCOMPARE(posted.calls.size(), std::size_t(1));  // nothing more is posted
  }
};

}  // namespace kvt::test

QTEST_MAIN(kvt::test::RunChannelTest)
#include "run_channel_test.moc"
