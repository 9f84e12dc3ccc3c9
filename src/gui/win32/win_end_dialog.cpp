#include "win_end_dialog.h"

#include "win_dialog_object.h"
#include "win_placement.h"
#include "win_resource.h"
#include "win_text.h"
#include "window_texts.h"

namespace kvt::win32 {

namespace {

// Dialog units of the template's parts.
constexpr int kTextsBottom = 62;
constexpr int kListHeight = 150;
constexpr int kButtonHeight = 15;
constexpr int kMargin = 8;

}  // namespace

void EndMessageDialog::Show(HWND owner) {
  DialogBoxParamW(instance_, MAKEINTRESOURCEW(IDD_ENDMESSAGE), owner, Proc, reinterpret_cast<LPARAM>(this));
}

INT_PTR CALLBACK EndMessageDialog::Proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  auto* self = DialogObject<EndMessageDialog>(hwnd, message, lparam);
  if (!self) return FALSE;
  if (message != WM_INITDIALOG) return self->Handle(message, wparam, lparam);
  self->hwnd_ = hwnd;
  self->Init();
  return FALSE;
}

void EndMessageDialog::Init() {
  SetWindowTextW(hwnd_, Wide(message_.title).c_str());
  const wchar_t* icon = IDI_INFORMATION;
  if (message_.icon == desktop::EndIcon::Warning) icon = IDI_WARNING;
  if (message_.icon == desktop::EndIcon::Critical) icon = IDI_ERROR;
  SendDlgItemMessageW(hwnd_, IDC_ENDICON, STM_SETICON, reinterpret_cast<WPARAM>(LoadIconW(nullptr, icon)), 0);
  SetDlgItemTextW(hwnd_, IDC_ENDTEXT, ShownText(message_.text).c_str());
  SetDlgItemTextW(hwnd_, IDC_RUNLOG, ShownText(message_.log_line).c_str());
  SetDlgItemTextW(hwnd_, IDC_CMDDETAILS, Wide(desktop::kShowDetails).c_str());
  SetDlgItemTextW(hwnd_, IDC_CMDOPENLOG, Wide(desktop::kOpenLogText).c_str());
  SetDlgItemTextW(hwnd_, IDOK, Wide(desktop::kEndOkText).c_str());
  EnableWindow(GetDlgItem(hwnd_, IDC_CMDOPENLOG), !message_.log_path.empty());
  ShowWindow(GetDlgItem(hwnd_, IDC_CMDDETAILS), message_.rows.empty() ? SW_HIDE : SW_SHOW);
  ShowWindow(GetDlgItem(hwnd_, IDC_LSTWARNINGS), SW_HIDE);
  FillWarnings();
  Layout();
  CentreOver(hwnd_, GetWindow(hwnd_, GW_OWNER));
  SetFocus(GetDlgItem(hwnd_, IDOK));
}

void EndMessageDialog::FillWarnings() {
  const HWND list = GetDlgItem(hwnd_, IDC_LSTWARNINGS);
  ListView_SetExtendedListViewStyle(list, LVS_EX_FULLROWSELECT | LVS_EX_INFOTIP | LVS_EX_DOUBLEBUFFER);
  const std::wstring file = Wide(desktop::kFileColumn), what = Wide(desktop::kWhatColumn);
  LVCOLUMNW column{};
  column.mask = LVCF_TEXT | LVCF_WIDTH;
  column.pszText = const_cast<wchar_t*>(file.c_str());
  column.cx = DialogUnitsX(hwnd_, 80);
  ListView_InsertColumn(list, 0, &column);
  column.pszText = const_cast<wchar_t*>(what.c_str());
  column.cx = DialogUnitsX(hwnd_, 176);
  ListView_InsertColumn(list, 1, &column);
  int row = 0;
  for (const auto& r : message_.rows) {
    std::wstring f = Wide(r.file), w = Wide(r.what);
    LVITEMW item{};
    item.mask = LVIF_TEXT;
    item.iItem = row;
    item.pszText = f.data();
    ListView_InsertItem(list, &item);
    ListView_SetItemText(list, row, 1, w.data());
    ++row;
  }
}

void EndMessageDialog::Layout() {
  RECT window{}, client{};
  GetWindowRect(hwnd_, &window);
  GetClientRect(hwnd_, &client);
  const int frame_h = (window.bottom - window.top) - client.bottom;
  int y = DialogUnitsY(hwnd_, kTextsBottom);
  if (details_) {
    SetWindowPos(GetDlgItem(hwnd_, IDC_LSTWARNINGS), nullptr, DialogUnitsX(hwnd_, kMargin), y,
                 client.right - 2 * DialogUnitsX(hwnd_, kMargin), DialogUnitsY(hwnd_, kListHeight), SWP_NOZORDER);
    // What happened takes the rest of the list's width.
    ListView_SetColumnWidth(GetDlgItem(hwnd_, IDC_LSTWARNINGS), 1, LVSCW_AUTOSIZE_USEHEADER);
    y += DialogUnitsY(hwnd_, kListHeight + 4);
  }
  for (int id : {IDC_CMDDETAILS, IDC_CMDOPENLOG, IDOK}) {
    RECT r{};
    GetWindowRect(GetDlgItem(hwnd_, id), &r);
    MapWindowPoints(nullptr, hwnd_, reinterpret_cast<POINT*>(&r), 2);
    SetWindowPos(GetDlgItem(hwnd_, id), nullptr, r.left, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  }
  const int height = y + DialogUnitsY(hwnd_, kButtonHeight + 5) + frame_h;
  SetWindowPos(hwnd_, nullptr, 0, 0, window.right - window.left, height, SWP_NOMOVE | SWP_NOZORDER);
}

INT_PTR EndMessageDialog::Handle(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_COMMAND:
      switch (LOWORD(wparam)) {
        case IDOK:
        case IDCANCEL:
          EndDialog(hwnd_, IDOK);
          return TRUE;
        case IDC_CMDDETAILS:
          details_ = !details_;
          ShowWindow(GetDlgItem(hwnd_, IDC_LSTWARNINGS), details_ ? SW_SHOW : SW_HIDE);
          SetDlgItemTextW(hwnd_, IDC_CMDDETAILS,
                          Wide(details_ ? desktop::kHideDetails : desktop::kShowDetails).c_str());
          Layout();
          return TRUE;
        case IDC_CMDOPENLOG:
          if (open_log_) open_log_(message_.log_path);
          return TRUE;
      }
      return FALSE;
    case WM_NOTIFY: {
      // A file's whole path as the tooltip of its row.
      const auto* header = reinterpret_cast<const NMHDR*>(lparam);
      if (header->idFrom != IDC_LSTWARNINGS || header->code != LVN_GETINFOTIPW) return FALSE;
      auto* tip = reinterpret_cast<NMLVGETINFOTIPW*>(lparam);
      if (tip->iItem < 0 || static_cast<std::size_t>(tip->iItem) >= message_.rows.size()) return FALSE;
      const auto& row = message_.rows[static_cast<std::size_t>(tip->iItem)];
      const std::wstring text = Wide(row.file_whole.empty() ? row.what : row.file_whole + ": " + row.what);
      lstrcpynW(tip->pszText, text.c_str(), tip->cchTextMax);
      return TRUE;
    }
    default:
      return FALSE;
  }
}

}  // namespace kvt::win32
