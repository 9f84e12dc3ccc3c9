#include "win_folder_dialog.h"

#include <algorithm>

#include "folder_dialog_model.h"
#include "win_dialog_object.h"
#include "win_placement.h"
#include "win_resource.h"
#include "win_text.h"
#include "window_texts.h"

namespace kvt::win32 {

FolderDialog::~FolderDialog() {
  if (bold_font_) DeleteObject(bold_font_);
}

bool FolderDialog::Show(HWND owner) {
  const INT_PTR result =
      DialogBoxParamW(instance_, MAKEINTRESOURCEW(IDD_GETPATH), owner, Proc, reinterpret_cast<LPARAM>(this));
  model_.Attach(nullptr);
  return result == IDOK;
}

INT_PTR CALLBACK FolderDialog::Proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  auto* self = DialogObject<FolderDialog>(hwnd, message, lparam);
  if (!self) return FALSE;
  if (message != WM_INITDIALOG) return self->Handle(message, wparam, lparam);
  self->hwnd_ = hwnd;
  self->Init();
  return FALSE;
}

void FolderDialog::Init() {
  SetWindowTextW(hwnd_, Wide(desktop::kFolderDialogTitle).c_str());
  SetDlgItemTextW(hwnd_, IDC_NAMELABEL, Wide(desktop::kFolderNameLabel).c_str());
  SetDlgItemTextW(hwnd_, IDC_LBLINVALIDPATH, Wide(desktop::kInvalidPathText).c_str());
  SetDlgItemTextW(hwnd_, IDOK, Wide(desktop::kFolderOkText).c_str());
  SetDlgItemTextW(hwnd_, IDCANCEL, Wide(desktop::kFolderCancelText).c_str());
  LOGFONTW lf{};
  GetObjectW(reinterpret_cast<HFONT>(SendMessageW(hwnd_, WM_GETFONT, 0, 0)), sizeof lf, &lf);
  lf.lfWeight = FW_BOLD;
  bold_font_ = CreateFontIndirectW(&lf);
  SendDlgItemMessageW(hwnd_, IDC_LBLINVALIDPATH, WM_SETFONT, WPARAM(bold_font_), FALSE);

  const HWND drives = GetDlgItem(hwnd_, IDC_DRVFS);
  for (std::size_t d = 0; d < model_.Drives().size(); ++d)
    SendMessageW(drives, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(model_.DriveLabel(d)).c_str()));
  CentreOver(hwnd_, GetWindow(hwnd_, GW_OWNER));
  model_.Attach(this);
  SetFocus(GetDlgItem(hwnd_, IDC_DIRFS));
}

HTREEITEM FolderDialog::AddItem(HTREEITEM parent, const std::string& name, const std::string& path) {
  const std::wstring text = Wide(name);
  TVINSERTSTRUCTW insert{};
  insert.hParent = parent;
  insert.hInsertAfter = TVI_LAST;
  insert.item.mask = TVIF_TEXT | TVIF_PARAM | TVIF_CHILDREN;
  insert.item.pszText = const_cast<wchar_t*>(text.c_str());
  insert.item.cChildren = 1;  // until it is opened and found empty
  insert.item.lParam = static_cast<LPARAM>(nodes_.size());
  nodes_.push_back({path, false});
  return reinterpret_cast<HTREEITEM>(
      SendDlgItemMessageW(hwnd_, IDC_DIRFS, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert)));
}

std::size_t FolderDialog::NodeOf(HTREEITEM item) const {
  TVITEMW tv{};
  tv.mask = TVIF_PARAM;
  tv.hItem = item;
  if (!item || !SendDlgItemMessageW(hwnd_, IDC_DIRFS, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&tv)))
    return nodes_.size();
  return std::min(static_cast<std::size_t>(tv.lParam), nodes_.size());
}

const std::string* FolderDialog::PathOf(HTREEITEM item) const {
  const std::size_t index = NodeOf(item);
  return index < nodes_.size() ? &nodes_[index].path : nullptr;
}

void FolderDialog::Populate(HTREEITEM item) {
  const std::size_t index = NodeOf(item);
  if (index >= nodes_.size() || nodes_[index].populated) return;
  nodes_[index].populated = true;
  const std::string path = nodes_[index].path;  // nodes_ grows below
  const auto children = model_.Children(path);
  for (const auto& child : children) AddItem(item, child.name, child.path);
  if (children.empty()) {
    TVITEMW tv{};
    tv.mask = TVIF_CHILDREN;
    tv.hItem = item;
    tv.cChildren = 0;
    SendDlgItemMessageW(hwnd_, IDC_DIRFS, TVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&tv));
  }
}

void FolderDialog::ShowFolder(std::size_t drive, const std::vector<std::string>& chain) {
  const HWND tree = GetDlgItem(hwnd_, IDC_DIRFS);
  filling_ = true;
  SendDlgItemMessageW(hwnd_, IDC_DRVFS, CB_SETCURSEL, drive, 0);
  SendMessageW(tree, WM_SETREDRAW, FALSE, 0);
  TreeView_DeleteAllItems(tree);
  nodes_.clear();
  HTREEITEM item = nullptr;
  if (!chain.empty() && drive < model_.Drives().size()) {
    item = AddItem(TVI_ROOT, model_.Drives()[drive], chain.front());
    for (std::size_t i = 1; i < chain.size(); ++i) {
      Populate(item);
      HTREEITEM next = nullptr;
      for (HTREEITEM c = TreeView_GetChild(tree, item); c && !next; c = TreeView_GetNextSibling(tree, c))
        if (const std::string* p = PathOf(c); p && *p == chain[i]) next = c;
      if (!next) break;
      TreeView_Expand(tree, item, TVE_EXPAND);
      item = next;
    }
    Populate(item);
    TreeView_Expand(tree, item, TVE_EXPAND);
    TreeView_SelectItem(tree, item);
  }
  SendMessageW(tree, WM_SETREDRAW, TRUE, 0);
  if (item) TreeView_EnsureVisible(tree, item);
  InvalidateRect(tree, nullptr, TRUE);
  filling_ = false;
}

void FolderDialog::SetPathText(const std::string& text) { SetDlgItemTextW(hwnd_, IDC_LBLFSPATH, Wide(text).c_str()); }

void FolderDialog::SetPathValid(bool valid) {
  valid_ = valid;
  ShowWindow(GetDlgItem(hwnd_, IDC_LBLINVALIDPATH), valid ? SW_HIDE : SW_SHOWNA);
  const HWND ok = GetDlgItem(hwnd_, IDOK);
  if (!valid && GetFocus() == ok) SendMessageW(hwnd_, WM_NEXTDLGCTL, 0, FALSE);
  EnableWindow(ok, valid);
}

void FolderDialog::Close(bool accepted) {
  closed_ = true;
  EndDialog(hwnd_, accepted ? IDOK : IDCANCEL);
}

INT_PTR FolderDialog::Handle(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_COMMAND:
      switch (LOWORD(wparam)) {
        case IDOK:
          if (valid_) model_.Ok();
          return TRUE;
        case IDCANCEL:  // Cancel, Escape, the close box
          model_.Cancel();
          if (!closed_) EndDialog(hwnd_, IDCANCEL);
          return TRUE;
        case IDC_DRVFS:
          if (HIWORD(wparam) == CBN_SELCHANGE && !filling_) {
            const auto index = SendDlgItemMessageW(hwnd_, IDC_DRVFS, CB_GETCURSEL, 0, 0);
            if (index >= 0) model_.SelectDrive(static_cast<std::size_t>(index));
          }
          return TRUE;
      }
      return FALSE;
    case WM_NOTIFY: {
      const auto* header = reinterpret_cast<const NMHDR*>(lparam);
      if (header->idFrom != IDC_DIRFS) return FALSE;
      if (header->code == TVN_ITEMEXPANDINGW) {
        const auto* tv = reinterpret_cast<const NMTREEVIEWW*>(lparam);
        if (tv->action & TVE_EXPAND) Populate(tv->itemNew.hItem);
        return FALSE;
      }
      if (header->code == TVN_SELCHANGEDW && !filling_) {
        const auto* tv = reinterpret_cast<const NMTREEVIEWW*>(lparam);
        if (const std::string* path = PathOf(tv->itemNew.hItem)) model_.SelectFolder(std::string(*path));
        return TRUE;
      }
      return FALSE;
    }
    case WM_CTLCOLORSTATIC:
      if (reinterpret_cast<HWND>(lparam) == GetDlgItem(hwnd_, IDC_LBLINVALIDPATH)) {
        const auto dc = reinterpret_cast<HDC>(wparam);
        SetTextColor(dc, RGB(0xc0, 0, 0));
        SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
        return reinterpret_cast<INT_PTR>(GetSysColorBrush(COLOR_BTNFACE));
      }
      return FALSE;
    default:
      return FALSE;
  }
}

}  // namespace kvt::win32
