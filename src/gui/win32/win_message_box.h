#pragma once
// The message boxes of the window: OK with an icon, Yes and No with the
// critical-error or the question icon, centred over their owner.
#include "win_system.h"

#include <initializer_list>
#include <string_view>

namespace kvt::win32 {

enum class BoxIcon { Information, Warning, Critical, Question };

void MessageOk(HWND owner, std::wstring_view text, std::wstring_view title, BoxIcon icon);
// True for Yes. default_yes: Enter answers Yes, else No.
bool AskYesNo(HWND owner, std::wstring_view text, std::wstring_view title, BoxIcon icon, bool default_yes);

// The window a message box or dialog of this thread belongs over: the
// modal dialog open over the main window, else `main`. The modeless
// windows (the map, Help) own none: a box over them would leave the main
// window's buttons live behind it.
HWND MessageOwner(HWND main, std::initializer_list<HWND> modeless);

}  // namespace kvt::win32
