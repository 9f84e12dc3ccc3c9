#include "terminal_ui.h"

#include <cstdio>

#include "io/platform/interrupt.h"

namespace kvt::cli {

namespace {

// The CR inside a status text separates its lines.
std::string OneLine(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '\r')
      out += " | ";
    else if (c != '\n')
      out += c;
  }
  return out;
}

constexpr auto kPlainInterval = std::chrono::milliseconds(200);

}  // namespace

TerminalUi::TerminalUi(bool quiet, bool is_terminal) : quiet_(quiet), tty_(is_terminal) {}

void TerminalUi::InstallInterruptHandler() { platform::InstallInterruptHandler(); }

void TerminalUi::Draw(bool force) {
  if (quiet_) return;
  auto now = std::chrono::steady_clock::now();
  if (tty_) {
    std::string line = OneLine(status_);
    if (bar_visible_) {
      int filled = bar_ / 5;
      line += "  [" + std::string(static_cast<std::size_t>(filled), '#') +
              std::string(static_cast<std::size_t>(20 - filled), ' ') + "] " + std::to_string(bar_) + "%";
    }
    std::fprintf(stderr, "\r\033[K%s", line.c_str());
    std::fflush(stderr);
    line_open_ = true;
    pending_ = false;
    return;
  }
  if (!force && now - last_print_ < kPlainInterval) {
    pending_ = true;
    return;
  }
  std::fprintf(stderr, "%s\n", OneLine(status_).c_str());
  last_print_ = now;
  pending_ = false;
}

void TerminalUi::SetStatus(std::string_view text) {
  status_ = text;
  Draw(false);
}

void TerminalUi::SetBarVisible(bool visible) {
  bar_visible_ = visible;
  if (tty_ && line_open_) Draw(true);
}

void TerminalUi::SetBar(int percent) {
  bar_ = percent;
  if (tty_ && line_open_ && bar_visible_) Draw(true);
}

void TerminalUi::MessageOk(std::string_view text, std::string_view) {
  if (line_open_) std::fputc('\n', stderr), line_open_ = false;
  std::fprintf(stderr, "%s\n", OneLine(text).c_str());
}

bool TerminalUi::AskYesNoCritical(std::string_view text) {
  // The command line has no one to ask: Ctrl-C is the confirmed answer.
  MessageOk(text, {});
  return false;
}

void TerminalUi::Yield() {
  if (platform::InterruptRequested() && !interrupt_handled_) {
    interrupt_handled_ = true;
    if (line_open_) std::fputc('\n', stderr), line_open_ = false;
    std::fprintf(stderr, "Interrupted: cancelling the run.\n");
    if (on_interrupt_) on_interrupt_();
  }
}

void TerminalUi::Warn(std::string_view text) { warnings_.emplace_back(text); }

bool TerminalUi::InterruptSeen() const { return interrupt_handled_ || platform::InterruptRequested(); }

void TerminalUi::Finish(std::string_view end_line) {
  if (finished_) return;
  finished_ = true;
  if (pending_ && !quiet_ && !tty_) Draw(true);
  if (line_open_) std::fputc('\n', stderr), line_open_ = false;
  if (!end_line.empty()) std::fprintf(stderr, "%s\n", OneLine(end_line).c_str());
  if (warnings_.empty()) return;
  std::fprintf(stderr, "%zu warning%s:\n", warnings_.size(), warnings_.size() == 1 ? "" : "s");
  constexpr std::size_t kShown = 50;
  for (std::size_t i = 0; i < warnings_.size() && i < kShown; ++i) std::fprintf(stderr, "  %s\n", warnings_[i].c_str());
  if (warnings_.size() > kShown) std::fprintf(stderr, "  ... and %zu more\n", warnings_.size() - kShown);
}

}  // namespace kvt::cli
