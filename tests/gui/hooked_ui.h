#pragma once
// A Ui between a real update and the window: every call goes on to the
// window, and hooks run on the run's thread at chosen moments (before a
// check point, after a status text, at a warning) to act there or to hold
// the run, as a slow file or stage would.
#include <functional>
#include <string>

#include "app/app_state.h"
#include "io/run_end.h"
#include "io/ui.h"

namespace kvt::test {

class HookedUi : public Ui {
 public:
  explicit HookedUi(Ui& to) : to_(to) {}

  std::function<void(int)> at_check;  // before check point n (1, 2, ...)
  std::function<void(std::string_view)> at_status;
  std::function<void(std::string_view)> at_warn;
  int checks = 0;

  void SetStatus(std::string_view text) override {
    to_.SetStatus(text);
    if (at_status) at_status(text);
  }
  void SetBarVisible(bool visible) override { to_.SetBarVisible(visible); }
  void SetBar(int percent) override { to_.SetBar(percent); }
  void MessageOk(std::string_view text, std::string_view title) override { to_.MessageOk(text, title); }
  bool AskYesNoCritical(std::string_view text) override { return to_.AskYesNoCritical(text); }
  void Yield() override {
    ++checks;
    if (at_check) at_check(checks);
    to_.Yield();
  }
  void SetEnabled(Button button, bool enabled) override { to_.SetEnabled(button, enabled); }
  void Warn(std::string_view text) override {
    to_.Warn(text);
    if (at_warn) at_warn(text);
  }

 private:
  Ui& to_;
};

// The run, through a HookedUi that setup prepares.
inline std::function<RunEnd(AppState&, Ui&)> WithHooks(std::function<void(HookedUi&)> setup,
                                                       std::function<RunEnd(AppState&, Ui&)> run) {
  return [setup = std::move(setup), run = std::move(run)](AppState& s, Ui& ui) {
    HookedUi hooked(ui);
    setup(hooked);
    return run(s, hooked);
  };
}

}  // namespace kvt::test
