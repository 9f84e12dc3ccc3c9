#pragma once
// A message box as the model asks for it: the view shows it modally over
// whatever is in front of the window and gives back the button pressed.
#include <string>

namespace kvt::desktop {

enum class MessageIcon { Information, Warning, Critical, Question };
enum class MessageButtons { Ok, YesNo };

// Not "MessageBox": <windows.h> takes that name for a macro.
struct MessageRequest {
  std::string text;   // bytes (UTF-8 where valid); lines end in '\n'
  std::string title;  // never empty: the model fills in the default
  MessageIcon icon = MessageIcon::Information;
  MessageButtons buttons = MessageButtons::Ok;
  // Yes/No: whether Enter answers Yes (else No).
  bool default_yes = false;
};

}  // namespace kvt::desktop
