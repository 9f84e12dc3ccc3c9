#pragma once
// What a run needs from the window it runs under. The desktop window and
// the command line implement it; tests use a recording one.
#include <string>
#include <string_view>

namespace kvt {

enum class Button { World, AllDafif, UserWP, Cancel, Exit, Help };

class Ui {
 public:
  virtual ~Ui() = default;
  // lblExplain: new caption, repainted at once. A CR inside the text breaks the line.
  virtual void SetStatus(std::string_view text) = 0;
  // ShowBar: visibility and fill (a whole percentage 0..100).
  virtual void SetBarVisible(bool visible) = 0;
  virtual void SetBar(int percent) = 0;
  // Message boxes. An empty title means the application's default title.
  virtual void MessageOk(std::string_view text, std::string_view title = {}) = 0;
  // Yes/No with the critical-error icon; true for Yes.
  virtual bool AskYesNoCritical(std::string_view text) = 0;
  // A run's check point: the event queue gets a turn; Cancel is handled here.
  virtual void Yield() = 0;
  virtual void SetEnabled(Button button, bool enabled) = 0;
  // What the user should know beyond the run log (files not read completely,
  // records passed over).
  virtual void Warn(std::string_view text) = 0;
};

// The fill of ShowBar from a real share: whole percent, halves to even.
int BarPercent(double value);

}  // namespace kvt
