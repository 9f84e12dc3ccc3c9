#pragma once
// A Ui that shows nothing and answers No, as kvtdb --quiet shows nothing:
// for fuzz targets and timed runs, where progress and warnings are of no use.
#include "io/ui.h"

namespace kvt::test {

class SilentUi : public Ui {
 public:
  void SetStatus(std::string_view) override {}
  void SetBarVisible(bool) override {}
  void SetBar(int) override {}
  void MessageOk(std::string_view, std::string_view) override {}
  bool AskYesNoCritical(std::string_view) override { return false; }
  void Yield() override {}
  void SetEnabled(Button, bool) override {}
  void Warn(std::string_view) override {}
};

}  // namespace kvt::test
