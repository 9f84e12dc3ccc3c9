#pragma once
// The Ui the timed runs use: what the quiet command line keeps (the last
// status text and the warnings), so that the figures hold no test recorder
// that keeps every call of a run.
#include <string>
#include <vector>

#include "io/ui.h"

namespace kvt::bench {

class QuietUi : public Ui {
 public:
  void SetStatus(std::string_view text) override { status_ = text; }
  void SetBarVisible(bool) override {}
  void SetBar(int) override {}
  void MessageOk(std::string_view, std::string_view) override {}
  bool AskYesNoCritical(std::string_view) override { return false; }
  void Yield() override {}
  void SetEnabled(Button, bool) override {}
  void Warn(std::string_view text) override { warnings_.emplace_back(text); }

 private:
  std::string status_;
  std::vector<std::string> warnings_;
};

}  // namespace kvt::bench
