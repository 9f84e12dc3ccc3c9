#pragma once
// The message boxes of the window: OK with an icon, Yes and No with the
// critical-error or the question icon, centred over their owner.
#include "win_system.h"

#include <string_view>

namespace kvt::win32 {

enum class BoxIcon { Information, Warning, Critical, Question };

void MessageOk(HWND owner, std::wstring_view text, std::wstring_view title, BoxIcon icon);
// True for Yes. default_yes: Enter answers Yes, else No.
bool AskYesNo(HWND owner, std::wstring_view text, std::wstring_view title, BoxIcon icon, bool default_yes);

// The window a message box of this thread belongs over: the active one of
// the thread (a dialog open over the main window), else `main`.
HWND MessageOwner(HWND main);

}  // namespace kvt::win32
