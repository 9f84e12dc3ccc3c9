#pragma once
// The Ui the timed runs use: what the quiet command line keeps (the last
// status text and the warnings), so that the figures hold no test recorder
// that keeps every call of a run.
#include <string>
#include <vector>

#include "support/silent_ui.h"

namespace kvt::bench {

class QuietUi : public test::SilentUi {
 public:
  void SetStatus(std::string_view text) override { status_ = text; }
  void Warn(std::string_view text) override { warnings_.emplace_back(text); }

 private:
  std::string status_;
  std::vector<std::string> warnings_;
};

}  // namespace kvt::bench
