#include "win_help_window.h"

#include "win_dialog_object.h"
#include "win_placement.h"
#include "win_resource.h"
#include "win_text.h"

namespace kvt::win32 {

namespace {

// The system's word for the button that closes a window.
constexpr const wchar_t* kCloseText = L"Close";

struct TextPage {
  std::wstring title;
  std::wstring folder_line;  // empty: none
  std::wstring text;
};

void FillPage(HWND hwnd, const TextPage& page) {
  SetWindowTextW(hwnd, page.title.c_str());
  SetDlgItemTextW(hwnd, IDC_PROGRAMFOLDER, page.folder_line.c_str());
  SetDlgItemTextW(hwnd, IDC_HELPTEXT, page.text.c_str());
  SetDlgItemTextW(hwnd, IDCANCEL, kCloseText);
  if (page.folder_line.empty()) ShowWindow(GetDlgItem(hwnd, IDC_PROGRAMFOLDER), SW_HIDE);
  CentreOver(hwnd, GetWindow(hwnd, GW_OWNER));
  // The text from its start, not selected.
  SendDlgItemMessageW(hwnd, IDC_HELPTEXT, EM_SETSEL, 0, 0);
  SetFocus(GetDlgItem(hwnd, IDC_HELPTEXT));
}

// Shown by its own style: the window itself may not show yet.
bool Shown(HWND control) { return (GetWindowLongPtrW(control, GWL_STYLE) & WS_VISIBLE) != 0; }

// The page and its Close button follow the window's size.
void LayOut(HWND hwnd) {
  RECT client{};
  GetClientRect(hwnd, &client);
  const int m = DialogUnitsX(hwnd, 7), bw = DialogUnitsX(hwnd, 50), bh = DialogUnitsY(hwnd, 15);
  const bool folder = Shown(GetDlgItem(hwnd, IDC_PROGRAMFOLDER));
  const int top = folder ? DialogUnitsY(hwnd, 27) : m;
  SetWindowPos(GetDlgItem(hwnd, IDC_PROGRAMFOLDER), nullptr, m, m, client.right - 2 * m, DialogUnitsY(hwnd, 18),
               SWP_NOZORDER);
  SetWindowPos(GetDlgItem(hwnd, IDC_HELPTEXT), nullptr, m, top, client.right - 2 * m, client.bottom - top - bh - 2 * m,
               SWP_NOZORDER);
  SetWindowPos(GetDlgItem(hwnd, IDCANCEL), nullptr, client.right - m - bw, client.bottom - m - bh, bw, bh,
               SWP_NOZORDER);
}

INT_PTR CALLBACK TextProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_INITDIALOG:
      FillPage(hwnd, *reinterpret_cast<const TextPage*>(lparam));
      LayOut(hwnd);
      return FALSE;
    case WM_SIZE:
      LayOut(hwnd);
      return TRUE;
    case WM_COMMAND:
      if (LOWORD(wparam) == IDCANCEL) EndDialog(hwnd, IDCANCEL);
      return TRUE;
    case WM_CLOSE:
      EndDialog(hwnd, IDCANCEL);
      return TRUE;
    default:
      return FALSE;
  }
}

}  // namespace

HelpWindow::HelpWindow(HINSTANCE instance, HWND owner, const desktop::HelpContent& help) : help_(help) {
  hwnd_ = CreateDialogParamW(instance, MAKEINTRESOURCEW(IDD_HELP), owner, Proc, reinterpret_cast<LPARAM>(this));
}

HelpWindow::~HelpWindow() {
  if (hwnd_) DestroyWindow(hwnd_);
}

void HelpWindow::BringForward() {
  if (!hwnd_) return;
  ShowWindow(hwnd_, IsIconic(hwnd_) ? SW_RESTORE : SW_SHOW);
  SetForegroundWindow(hwnd_);
}

bool HelpWindow::TranslateDialogMessage(MSG& msg) {
  if (!hwnd_) return false;
  // Escape closes the window also from the page, which takes every key.
  if (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE && (msg.hwnd == hwnd_ || IsChild(hwnd_, msg.hwnd))) {
    DestroyWindow(hwnd_);
    return true;
  }
  return IsDialogMessageW(hwnd_, &msg);
}

INT_PTR CALLBACK HelpWindow::Proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  auto* self = DialogObject<HelpWindow>(hwnd, message, lparam);
  switch (message) {
    case WM_INITDIALOG: {
      const desktop::HelpContent& h = self->help_;
      FillPage(hwnd, {Wide(h.title), ShownText(h.program_folder_line), ShownText(h.text)});
      LayOut(hwnd);
      return FALSE;
    }
    case WM_SIZE:
      LayOut(hwnd);
      return TRUE;
    case WM_COMMAND:
      if (LOWORD(wparam) == IDCANCEL) DestroyWindow(hwnd);  // Close, Escape, the close box
      return TRUE;
    case WM_CLOSE:
      DestroyWindow(hwnd);
      return TRUE;
    case WM_DESTROY:
      if (self) self->hwnd_ = nullptr;
      return TRUE;
    default:
      return FALSE;
  }
}

void ShowTextWindow(HINSTANCE instance, HWND owner, const std::string& title, const std::string& text) {
  const TextPage page{Wide(title), {}, ShownText(text)};
  DialogBoxParamW(instance, MAKEINTRESOURCEW(IDD_HELP), owner, TextProc, reinterpret_cast<LPARAM>(&page));
}

}  // namespace kvt::win32
