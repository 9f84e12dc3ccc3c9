#pragma once
// What a conversion shows while it runs, and where it lets a cancel in: the
// one port the formats see. Buttons, questions and message boxes belong to
// the front ends (io/ui.h), which the run's start and end drive.
#include <string_view>

namespace kvt {

class Progress {
 public:
  virtual ~Progress() = default;
  // lblExplain: new caption, repainted at once. A CR inside the text breaks the line.
  virtual void SetStatus(std::string_view text) = 0;
  // ShowBar: visibility and fill (a whole percentage 0..100).
  virtual void SetBarVisible(bool visible) = 0;
  virtual void SetBar(int percent) = 0;
  // A run's check point: the front end gets a turn; a cancel is answered
  // here, and the run looks at its stage flag after it to know whether to go on.
  virtual void Yield() = 0;
  // What the user should know beyond the run log (files not read completely,
  // records passed over).
  virtual void Warn(std::string_view text) = 0;
};

// The fill of ShowBar from a real share: whole percent, halves to even.
int BarPercent(double value);

}  // namespace kvt
