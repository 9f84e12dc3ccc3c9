#include "run_channel.h"

#include <memory>

namespace kvt::desktop {

void RunChannel::SetStatus(std::string_view text) {
  std::lock_guard lock(mutex_);
  status_ = std::string(text);
}

void RunChannel::SetBar(int percent) {
  std::lock_guard lock(mutex_);
  bar_ = percent;
}

void RunChannel::Warn(std::string_view text) {
  std::lock_guard lock(mutex_);
  warnings_.emplace_back(text);
}

void RunChannel::Send(std::function<void()> call) {
  // Posting under the lock: Close() cannot slip in between the check and
  // the post, so nothing reaches a window that is being destroyed.
  std::lock_guard lock(mutex_);
  if (!closed_) post_(std::move(call));
}

bool RunChannel::Call(const std::function<void()>& call) {
  auto done = std::make_shared<bool>(false);
  Send([this, call, done] {
    call();
    std::lock_guard lock(mutex_);
    *done = true;
    changed_.notify_all();
  });
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] { return *done || closed_; });
  return *done;
}

bool RunChannel::TakeConfirmedCancel() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] { return question_ != Question::Open || closed_; });
  if (question_ != Question::Yes && !closed_) return false;
  question_ = Question::None;
  return true;
}

RunChannel::Frame RunChannel::TakeFrame() {
  std::lock_guard lock(mutex_);
  Frame f{std::move(status_), bar_};
  status_.reset();
  bar_.reset();
  return f;
}

std::vector<std::string> RunChannel::Warnings() const {
  std::lock_guard lock(mutex_);
  return warnings_;
}

void RunChannel::Reset() {
  std::lock_guard lock(mutex_);
  warnings_.clear();
  question_ = Question::None;
}

void RunChannel::OpenQuestion() {
  std::lock_guard lock(mutex_);
  question_ = Question::Open;
}

void RunChannel::Answer(bool yes) {
  std::lock_guard lock(mutex_);
  question_ = yes ? Question::Yes : Question::None;
  changed_.notify_all();
}

bool RunChannel::DropUntakenCancel() {
  std::lock_guard lock(mutex_);
  bool untaken = question_ == Question::Yes;
  question_ = Question::None;
  return untaken;
}

void RunChannel::Close() {
  std::lock_guard lock(mutex_);
  closed_ = true;
  changed_.notify_all();
}

}  // namespace kvt::desktop
