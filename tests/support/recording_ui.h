#pragma once
// A Ui for tests: records every call, answers questions from a script and
// can run a hook at each check point (to press Cancel there).
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "io/ui.h"

namespace kvt::test {

class RecordingUi : public Ui {
 public:
  void SetStatus(std::string_view text) override {
    status = text;
    calls.push_back("status:" + status);
  }
  void SetBarVisible(bool visible) override {
    bar_visible = visible;
    calls.push_back(visible ? "bar:show" : "bar:hide");
  }
  void SetBar(int percent) override {
    bar = percent;
    bar_values.push_back(percent);
  }
  void MessageOk(std::string_view text, std::string_view title) override {
    messages.emplace_back(text);
    message_titles.emplace_back(title);
    calls.push_back("message:" + std::string(text));
  }
  bool AskYesNoCritical(std::string_view text) override {
    questions.emplace_back(text);
    calls.push_back("question:" + std::string(text));
    if (answers.empty()) return false;
    bool a = answers.front();
    answers.pop_front();
    return a;
  }
  void Yield() override {
    ++yields;
    calls.push_back("yield");
    if (on_yield) on_yield(yields);
  }
  void SetEnabled(Button button, bool enabled) override {
    enabled_[button] = enabled;
    calls.push_back(std::string("enable:") + std::to_string(static_cast<int>(button)) + (enabled ? "=1" : "=0"));
  }
  void Warn(std::string_view text) override { warnings.emplace_back(text); }

  bool IsEnabled(Button b) const {
    auto it = enabled_.find(b);
    return it != enabled_.end() && it->second;
  }
  bool WasSet(Button b) const { return enabled_.count(b) != 0; }

  std::string status;
  bool bar_visible = false;
  int bar = 0;
  std::vector<int> bar_values;
  std::vector<std::string> messages, message_titles, questions, warnings, calls;
  std::deque<bool> answers;
  int yields = 0;
  std::function<void(int)> on_yield;  // called with the count of check points so far

 private:
  std::map<Button, bool> enabled_;
};

}  // namespace kvt::test
