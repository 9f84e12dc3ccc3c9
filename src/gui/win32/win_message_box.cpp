#include "win_message_box.h"

#include <string>

#include "win_placement.h"

namespace kvt::win32 {

namespace {

UINT IconStyle(BoxIcon icon) {
  switch (icon) {
    case BoxIcon::Information:
      return MB_ICONINFORMATION;
    case BoxIcon::Warning:
      return MB_ICONWARNING;
    case BoxIcon::Critical:
      return MB_ICONERROR;
    case BoxIcon::Question:
      return MB_ICONQUESTION;
  }
  return 0;
}

int Show(HWND owner, std::wstring_view text, std::wstring_view title, UINT style) {
  const CentredMessageBoxes centred;
  const std::wstring t(text), ti(title);
  return MessageBoxW(owner, t.c_str(), ti.c_str(), style | MB_APPLMODAL | MB_SETFOREGROUND);
}

}  // namespace

void MessageOk(HWND owner, std::wstring_view text, std::wstring_view title, BoxIcon icon) {
  Show(owner, text, title, MB_OK | IconStyle(icon));
}

bool AskYesNo(HWND owner, std::wstring_view text, std::wstring_view title, BoxIcon icon, bool default_yes) {
  return Show(owner, text, title, MB_YESNO | IconStyle(icon) | (default_yes ? MB_DEFBUTTON1 : MB_DEFBUTTON2)) == IDYES;
}

HWND MessageOwner(HWND main) {
  const HWND active = GetActiveWindow();
  return active ? active : main;
}

}  // namespace kvt::win32
