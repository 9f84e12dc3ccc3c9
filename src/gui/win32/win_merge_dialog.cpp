#include "win_merge_dialog.h"

#include "merge_dialog_model.h"
#include "win_dialog_object.h"
#include "win_placement.h"
#include "win_resource.h"
#include "win_text.h"
#include "window_texts.h"

namespace kvt::win32 {

void MergeDialog::Show(HWND owner) {
  DialogBoxParamW(instance_, MAKEINTRESOURCEW(IDD_USERWP), owner, Proc, reinterpret_cast<LPARAM>(this));
  model_.Attach(nullptr);
}

INT_PTR CALLBACK MergeDialog::Proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  auto* self = DialogObject<MergeDialog>(hwnd, message, lparam);
  if (!self) return FALSE;
  if (message != WM_INITDIALOG) return self->Handle(message, wparam, lparam);
  self->hwnd_ = hwnd;
  self->Init();
  return FALSE;
}

void MergeDialog::Init() {
  SetWindowTextW(hwnd_, Wide(desktop::kMergeDialogTitle).c_str());
  SetDlgItemTextW(hwnd_, IDOK, Wide(desktop::kMergeOkText).c_str());
  SetDlgItemTextW(hwnd_, IDCANCEL, Wide(desktop::kMergeCancelText).c_str());
  CentreOver(hwnd_, GetWindow(hwnd_, GW_OWNER));
  model_.Attach(this);
  const HWND list = GetDlgItem(hwnd_, IDC_LSTUSERFILE);
  SetFocus(IsWindowEnabled(list) ? list : GetDlgItem(hwnd_, IDCANCEL));
}

void MergeDialog::SetMessage(const std::string& text) {
  SetDlgItemTextW(hwnd_, IDC_LBLMESSAGE, ShownText(text).c_str());
}

void MergeDialog::SetFiles(const std::vector<std::string>& names) {
  const HWND list = GetDlgItem(hwnd_, IDC_LSTUSERFILE);
  SendMessageW(list, LB_RESETCONTENT, 0, 0);
  for (const auto& name : names) SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(name).c_str()));
  SendMessageW(list, LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
}

void MergeDialog::SetListEnabled(bool enabled) { EnableWindow(GetDlgItem(hwnd_, IDC_LSTUSERFILE), enabled); }

void MergeDialog::SetOkEnabled(bool enabled) {
  const HWND ok = GetDlgItem(hwnd_, IDOK);
  if (!enabled && GetFocus() == ok) SendMessageW(hwnd_, WM_NEXTDLGCTL, 0, FALSE);
  EnableWindow(ok, enabled);
}

void MergeDialog::ClearSelection() {
  SendDlgItemMessageW(hwnd_, IDC_LSTUSERFILE, LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
}

void MergeDialog::Close() {
  closed_ = true;
  EndDialog(hwnd_, IDCANCEL);
}

INT_PTR MergeDialog::Handle(UINT message, WPARAM wparam, LPARAM) {
  if (message != WM_COMMAND) return FALSE;
  switch (LOWORD(wparam)) {
    case IDOK:
      // Enter with OK disabled reaches here too.
      if (IsWindowEnabled(GetDlgItem(hwnd_, IDOK))) model_.Ok();
      return TRUE;
    case IDCANCEL:
      model_.Cancel();
      if (!closed_) EndDialog(hwnd_, IDCANCEL);
      return TRUE;
    case IDC_LSTUSERFILE:
      if (HIWORD(wparam) == LBN_SELCHANGE)
        model_.Select(static_cast<int>(SendDlgItemMessageW(hwnd_, IDC_LSTUSERFILE, LB_GETCURSEL, 0, 0)));
      return TRUE;
  }
  return FALSE;
}

}  // namespace kvt::win32
