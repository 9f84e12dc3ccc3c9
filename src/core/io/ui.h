#pragma once
// What a run needs from the window it runs under, beyond its progress: the
// buttons, message boxes and questions. The desktop window and the command
// line implement it; tests use a recording one. The formats see only the
// Progress part.
#include <string_view>

#include "io/progress.h"

namespace kvt {

enum class Button { World, AllDafif, UserWP, Cancel, Exit, Help };

class Ui : public Progress {
 public:
  // Message boxes. An empty title means the application's default title.
  virtual void MessageOk(std::string_view text, std::string_view title = {}) = 0;
  // Yes/No with the critical-error icon; true for Yes.
  virtual bool AskYesNoCritical(std::string_view text) = 0;
  virtual void SetEnabled(Button button, bool enabled) = 0;
};

}  // namespace kvt
