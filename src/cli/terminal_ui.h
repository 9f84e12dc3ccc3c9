#pragma once
// The Ui of the command line: status texts on stderr, a progress bar on a
// terminal, Ctrl-C as a confirmed Cancel at the next check point.
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "io/ui.h"

namespace kvt::cli {

class TerminalUi : public Ui {
 public:
  TerminalUi(bool quiet, bool is_terminal);

  void SetStatus(std::string_view text) override;
  void SetBarVisible(bool visible) override;
  void SetBar(int percent) override;
  void MessageOk(std::string_view text, std::string_view title) override;
  bool AskYesNoCritical(std::string_view text) override;
  void Yield() override;
  void SetEnabled(Button, bool) override {}
  void Warn(std::string_view text) override;

  // Run at the first check point after Ctrl-C.
  void OnInterrupt(std::function<void()> action) { on_interrupt_ = std::move(action); }
  bool interrupted() const { return interrupt_handled_; }
  // Ctrl-C was pressed, whether or not a check point came after it.
  bool InterruptSeen() const;
  std::size_t warning_count() const { return warnings_.size(); }
  bool quiet() const { return quiet_; }
  // Prints the last status text that the throttle held back, ends the bar
  // line, then `end_line` (what the run came to) and the warnings. Once:
  // later calls print nothing.
  void Finish(std::string_view end_line = {});

  static void InstallInterruptHandler();

 private:
  void Draw(bool force);
  bool quiet_;
  bool tty_;
  std::string status_;
  bool bar_visible_ = false;
  int bar_ = 0;
  bool pending_ = false;
  bool line_open_ = false;
  std::chrono::steady_clock::time_point last_print_{};
  std::vector<std::string> warnings_;
  std::function<void()> on_interrupt_;
  bool interrupt_handled_ = false;
  bool finished_ = false;
};

}  // namespace kvt::cli
