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

namespace {

struct ModalSearch {
  HWND main;
  std::initializer_list<HWND> modeless;
  HWND found = nullptr;
};

bool IsModeless(HWND window, std::initializer_list<HWND> modeless) {
  for (HWND m : modeless)
    if (m && (window == m || IsChild(m, window))) return true;
  return false;
}

bool OwnedBy(HWND window, HWND main) {
  for (HWND w = GetWindow(window, GW_OWNER); w; w = GetWindow(w, GW_OWNER))
    if (w == main) return true;
  return false;
}

}  // namespace

HWND MessageOwner(HWND main, std::initializer_list<HWND> modeless) {
  const HWND active = GetActiveWindow();
  if (active && !IsModeless(active, modeless)) return active;
  if (IsWindowEnabled(main)) return main;
  // A modal dialog disabled the main window while a modeless one is in
  // front: the topmost enabled window owned by the main window is that dialog.
  ModalSearch search{main, modeless};
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND w, LPARAM p) -> BOOL {
        auto& s = *reinterpret_cast<ModalSearch*>(p);
        if (!IsWindowVisible(w) || !IsWindowEnabled(w) || IsModeless(w, s.modeless) || !OwnedBy(w, s.main)) return TRUE;
        s.found = w;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found ? search.found : main;
}

}  // namespace kvt::win32
