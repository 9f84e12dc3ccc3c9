#pragma once
// What a run on its worker thread and the window share: the latest status
// text and bar fill (the window paints them at the screen's rate, however
// often the run sends), the warnings, the answer to the cancel question and
// the calls that wait for the user.
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kvt::desktop {

class RunChannel {
 public:
  // Queues a call for the window's thread.
  using Post = std::function<void(std::function<void()>)>;

  explicit RunChannel(Post post) : post_(std::move(post)) {}

  // --- written by the run (or by the window outside a run)
  void SetStatus(std::string_view text);
  void SetBar(int percent);
  void Warn(std::string_view text);
  // Queues a call for the window; dropped once the window has gone.
  void Send(std::function<void()> call);
  // Runs the call on the window's thread and waits for it; false when the
  // window went away before it ran.
  bool Call(const std::function<void()>& call);
  // A check point: waits while the cancel question is open; true (once) for
  // a Yes to be honoured here.
  bool TakeConfirmedCancel();

  // --- read by the window
  struct Frame {
    std::optional<std::string> status;
    std::optional<int> bar;
  };
  Frame TakeFrame();
  std::vector<std::string> Warnings() const;
  // A new run: no warnings, no answer pending.
  void Reset();
  void OpenQuestion();
  void Answer(bool yes);
  // At the end of a run: true when a Yes was never taken at a check point.
  bool DropUntakenCancel();
  // The window goes: nothing more is posted to it, a waiting check point or
  // call returns, and the run stops at its next check point as on a Yes.
  void Close();

 private:
  enum class Question { None, Open, Yes };

  Post post_;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::optional<std::string> status_;
  std::optional<int> bar_;
  std::vector<std::string> warnings_;
  Question question_ = Question::None;
  bool closed_ = false;
};

}  // namespace kvt::desktop
