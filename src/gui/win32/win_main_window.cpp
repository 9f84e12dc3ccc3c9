#include "win_main_window.h"

#include <shellapi.h>
#include <shlobj.h>

#include <algorithm>
#include <array>
#include <utility>

#include "io/platform/native_text.h"
#include "win_dialog_object.h"
#include "win_end_dialog.h"
#include "win_folder_dialog.h"
#include "win_help_window.h"
#include "win_map_window.h"
#include "win_merge_dialog.h"
#include "win_message_box.h"
#include "win_resource.h"
#include "win_screenshot.h"
#include "win_text.h"
#include "window_model.h"
#include "window_texts.h"

namespace kvt::win32 {

namespace {

// A call posted from another thread is waiting.
constexpr UINT kRunCalls = WM_APP + 1;
// The DPI changed: the large labels take the new dialog font's size.
constexpr UINT kRefont = WM_APP + 2;
constexpr UINT_PTR kFrameTimer = 1;

struct CommandControl {
  desktop::Command command;
  int id;
};

constexpr std::array<CommandControl, desktop::kCommandCount> kCommands{{
    {desktop::Command::cmdWorld, IDC_CMDWORLD},
    {desktop::Command::cmdAllDafif, IDC_CMDALLDAFIF},
    {desktop::Command::cmdXPlane, IDC_CMDXPLANE},
    {desktop::Command::cmdUserWP, IDC_CMDUSERWP},
    {desktop::Command::cmdMagVar, IDC_CMDMAGVAR},
    {desktop::Command::cmdMap, IDC_CMDMAP},
    {desktop::Command::cmdCancel, IDC_CMDCANCEL},
    {desktop::Command::cmdExit, IDC_CMDEXIT},
    {desktop::Command::cmdHelp, IDC_CMDHELP},
}};

int IdOf(desktop::Command command) {
  for (const auto& c : kCommands)
    if (c.command == command) return c.id;
  return 0;
}

int IdOf(desktop::Caption caption) {
  switch (caption) {
    case desktop::Caption::Intro1Label:
      return IDC_INTRO1LABEL;
    case desktop::Caption::Label1:
      return IDC_LABEL1;
    case desktop::Caption::Build:
      return IDC_BUILD;
    case desktop::Caption::lblExplain:
      return IDC_LBLEXPLAIN;
  }
  return 0;
}

BoxIcon IconOf(desktop::MessageIcon icon) {
  switch (icon) {
    case desktop::MessageIcon::Information:
      return BoxIcon::Information;
    case desktop::MessageIcon::Warning:
      return BoxIcon::Warning;
    case desktop::MessageIcon::Critical:
      return BoxIcon::Critical;
    case desktop::MessageIcon::Question:
      return BoxIcon::Question;
  }
  return BoxIcon::Information;
}

void RegisterMainClass(HINSTANCE instance) {
  WNDCLASSEXW c{};
  c.cbSize = sizeof c;
  // The dialog manager's own procedure: the template names this class.
  c.lpfnWndProc = DefDlgProcW;
  c.cbWndExtra = DLGWINDOWEXTRA;
  c.hInstance = instance;
  c.hIcon = static_cast<HICON>(
      LoadImageW(instance, MAKEINTRESOURCEW(IDI_KVTDBMANAGER), IMAGE_ICON, 0, 0, LR_DEFAULTSIZE | LR_SHARED));
  c.hIconSm = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(IDI_KVTDBMANAGER), IMAGE_ICON,
                                            GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), LR_SHARED));
  c.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  c.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  c.lpszClassName = KVT_MAIN_CLASS;
  RegisterClassExW(&c);
}

}  // namespace

MainWindow::MainWindow(HINSTANCE instance) : instance_(instance) {
  RegisterMainClass(instance);
  CreateDialogParamW(instance, MAKEINTRESOURCEW(IDD_MAIN), nullptr, Proc, reinterpret_cast<LPARAM>(this));
}

MainWindow::~MainWindow() {
  {
    std::lock_guard lock(calls_->mutex);
    calls_->target = nullptr;
    calls_->queue.clear();
  }
  map_.reset();
  help_.reset();
  if (hwnd_) DestroyWindow(hwnd_);
  if (large_font_) DeleteObject(large_font_);
}

void MainWindow::Unbind() {
  model_ = nullptr;
  map_.reset();
  help_.reset();
}

INT_PTR CALLBACK MainWindow::Proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  auto* self = DialogObject<MainWindow>(hwnd, message, lparam);
  if (!self) return FALSE;
  if (message != WM_INITDIALOG) return self->Handle(message, wparam, lparam);
  self->hwnd_ = hwnd;
  {
    std::lock_guard lock(self->calls_->mutex);
    self->calls_->target = hwnd;
  }
  self->SetUpControls();
  return FALSE;  // the focus is set by SetUpControls
}

void MainWindow::SetUpControls() {
  SetWindowTextW(hwnd_, Wide(desktop::kWindowTitle).c_str());
  for (const auto& c : kCommands) {
    SetWindowTextW(Control(c.id), Wide(desktop::ButtonText(c.command)).c_str());
    EnableWindow(Control(c.id), desktop::EnabledAtStart(c.command));
  }
  SendMessageW(Control(IDC_SHOWBAR), PBM_SETRANGE32, 0, 100);
  ShowWindow(Control(IDC_SHOWBAR), SW_HIDE);
  MakeFonts();
}

void MainWindow::MakeFonts() {
  // The two title lines in the dialog's font, twice its size and bold.
  const auto base = reinterpret_cast<HFONT>(SendMessageW(hwnd_, WM_GETFONT, 0, 0));
  LOGFONTW lf{};
  GetObjectW(base ? static_cast<HGDIOBJ>(base) : GetStockObject(DEFAULT_GUI_FONT), sizeof lf, &lf);
  lf.lfHeight *= 2;
  lf.lfWeight = FW_BOLD;
  HFONT old = large_font_;
  large_font_ = CreateFontIndirectW(&lf);
  for (int id : {IDC_INTRO1LABEL, IDC_LABEL1}) SendMessageW(Control(id), WM_SETFONT, WPARAM(large_font_), TRUE);
  if (old) DeleteObject(old);
}

INT_PTR MainWindow::Handle(UINT message, WPARAM wparam, LPARAM) {
  switch (message) {
    case WM_COMMAND: {
      const int id = LOWORD(wparam);
      if (HIWORD(wparam) != BN_CLICKED || !model_) return FALSE;
      for (const auto& c : kCommands)
        if (c.id == id) {
          model_->Click(c.command);
          return TRUE;
        }
      return TRUE;  // IDOK, IDCANCEL: Enter off a button and Escape do nothing here
    }
    case WM_CLOSE:
      if (!model_ || model_->CloseRequested()) DestroyWindow(hwnd_);
      return TRUE;
    case WM_DESTROY:
      KillTimer(hwnd_, kFrameTimer);
      {
        std::lock_guard lock(calls_->mutex);
        calls_->target = nullptr;
      }
      hwnd_ = nullptr;
      PostQuitMessage(0);
      return TRUE;
    case WM_TIMER:
      if (wparam == kFrameTimer && model_) model_->OnTimer();
      return TRUE;
    case kRunCalls:
      RunPostedCalls();
      return TRUE;
    case WM_DPICHANGED:
      PostMessageW(hwnd_, kRefont, 0, 0);
      return FALSE;  // the dialog manager scales the controls and moves the window
    case kRefont:
      MakeFonts();
      return TRUE;
    default:
      return FALSE;
  }
}

bool MainWindow::TranslateDialogMessage(MSG& msg) {
  if (hwnd_ && IsDialogMessageW(hwnd_, &msg)) return true;
  if (help_ && help_->TranslateDialogMessage(msg)) return true;
  if (map_ && map_->TranslateDialogMessage(msg)) return true;
  return false;
}

void MainWindow::SetCaption(desktop::Caption label, const std::string& text) {
  SetWindowTextW(Control(IdOf(label)), ShownText(text).c_str());
  // The status line shows at once, also while a run keeps the thread busy.
  UpdateWindow(Control(IdOf(label)));
}

void MainWindow::SetButtonEnabled(desktop::Command button, bool enabled) {
  const HWND control = Control(IdOf(button));
  if (!enabled && GetFocus() == control) SendMessageW(hwnd_, WM_NEXTDLGCTL, 0, FALSE);
  EnableWindow(control, enabled);
  // A button that lost the focus may still look like the default one.
  if (!enabled) SendMessageW(control, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
}

void MainWindow::SetBarShown(bool shown) { ShowWindow(Control(IDC_SHOWBAR), shown ? SW_SHOWNA : SW_HIDE); }

void MainWindow::SetBarValue(int percent) {
  SendMessageW(Control(IDC_SHOWBAR), PBM_SETPOS, static_cast<WPARAM>(std::clamp(percent, 0, 100)), 0);
}

void MainWindow::ShowCentred() {
  // The focus on the first button that takes it, as the Tab order goes.
  if (const HWND first = GetNextDlgTabItem(hwnd_, nullptr, FALSE))
    SendMessageW(hwnd_, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(first), TRUE);
  // The template centres the window on its screen.
  ShowWindow(hwnd_, SW_SHOWNORMAL);
  UpdateWindow(hwnd_);
  SetForegroundWindow(hwnd_);
}

HWND MainWindow::DialogOwner() const {
  return MessageOwner(hwnd_, {help_ ? help_->Handle() : nullptr, map_ ? map_->Handle() : nullptr});
}

void MainWindow::Close() { SendMessageW(hwnd_, WM_CLOSE, 0, 0); }

void MainWindow::CloseLater() { PostMessageW(hwnd_, WM_CLOSE, 0, 0); }

bool MainWindow::ShowMessage(const desktop::MessageRequest& box) {
  const HWND owner = DialogOwner();
  const std::wstring text = ShownText(box.text), title = Wide(box.title);
  if (box.buttons == desktop::MessageButtons::Ok) {
    MessageOk(owner, text, title, IconOf(box.icon));
    return true;
  }
  return AskYesNo(owner, text, title, IconOf(box.icon), box.default_yes);
}

bool MainWindow::ShowFolderDialog(desktop::FolderDialogModel& dialog) {
  FolderDialog view(instance_, dialog);
  return view.Show(DialogOwner());
}

void MainWindow::ShowEndMessage(const desktop::EndMessage& message) {
  EndMessageDialog view(instance_, message, [this](const std::string& path) {
    if (model_) model_->OpenRunLog(path);
  });
  view.Show(DialogOwner());
}

void MainWindow::ShowMergeDialog(desktop::MergeDialogModel& dialog) {
  MergeDialog view(instance_, dialog);
  view.Show(DialogOwner());
}

void MainWindow::ShowText(const std::string& title, const std::string& text) {
  ShowTextWindow(instance_, DialogOwner(), title, text);
}

bool MainWindow::OpenInDesktop(const std::string& path) {
  const std::wstring file = platform::PathFromUtf8(path).wstring();
  const auto result =
      reinterpret_cast<INT_PTR>(ShellExecuteW(hwnd_, L"open", file.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
  return result > 32;
}

desktop::DriveList MainWindow::Drives() {
  desktop::DriveList list;
  std::wstring buffer(GetLogicalDriveStringsW(0, nullptr) + 1, L'\0');
  const DWORD n = GetLogicalDriveStringsW(static_cast<DWORD>(buffer.size()), buffer.data());
  for (const wchar_t* d = buffer.data(); d < buffer.data() + n && *d; d += wcslen(d) + 1)
    if (GetDriveTypeW(d) != DRIVE_NO_ROOT_DIR) list.roots.push_back(Utf8(d));
  PWSTR profile = nullptr;
  if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_Profile, 0, nullptr, &profile)) && profile) list.home = Utf8(profile);
  CoTaskMemFree(profile);
  return list;
}

std::string MainWindow::ChooseFolder(const std::string& title) {
  const std::wstring caption = Wide(title);
  BROWSEINFOW info{};
  info.hwndOwner = DialogOwner();
  info.lpszTitle = caption.c_str();
  info.ulFlags = BIF_RETURNONLYFSDIRS | BIF_NEWDIALOGSTYLE;
  PIDLIST_ABSOLUTE chosen = SHBrowseForFolderW(&info);
  if (!chosen) return {};
  std::wstring folder(MAX_PATH * 8, L'\0');
  std::string result;
  if (SHGetPathFromIDListEx(chosen, folder.data(), static_cast<DWORD>(folder.size()), GPFIDL_DEFAULT))
    result = Utf8(folder.c_str());
  CoTaskMemFree(chosen);
  return result;
}

void MainWindow::ShowHelp(const desktop::HelpContent& help) {
  if (!help_ || !help_->Open()) help_ = std::make_unique<HelpWindow>(instance_, hwnd_, help);
  help_->BringForward();
}

void MainWindow::CloseHelp() { help_.reset(); }

void MainWindow::ShowMap(desktop::MapModel& map) {
  if (!map_ || !map_->Open())
    map_ = std::make_unique<MapWindow>(instance_, hwnd_, map, [this] {
      if (model_) model_->MapClosed();
    });
  map_->BringForward();
}

void MainWindow::Post(std::function<void()> call) {
  std::lock_guard lock(calls_->mutex);
  if (!calls_->target) return;
  calls_->queue.push_back(std::move(call));
  PostMessageW(calls_->target, kRunCalls, 0, 0);
}

void MainWindow::RunPostedCalls() {
  for (;;) {
    std::function<void()> call;
    {
      std::lock_guard lock(calls_->mutex);
      if (calls_->queue.empty()) return;
      call = std::move(calls_->queue.front());
      calls_->queue.pop_front();
    }
    call();
  }
}

void MainWindow::StartTimer(int interval_ms) { SetTimer(hwnd_, kFrameTimer, static_cast<UINT>(interval_ms), nullptr); }

void MainWindow::StopTimer() { KillTimer(hwnd_, kFrameTimer); }

void MainWindow::ProcessEvents() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(msg.wParam));  // for the loop that waits for it
      return;
    }
    if (TranslateDialogMessage(msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

bool MainWindow::SaveScreenshot(const std::wstring& file) { return SaveWindowPng(hwnd_, file); }

}  // namespace kvt::win32
