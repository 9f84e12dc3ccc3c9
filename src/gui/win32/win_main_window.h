#pragma once
// frmMain on Win32: a dialog from the resource template, its controls set
// as the window model says and every click and close handed to the model.
#include "win_system.h"

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "window_view.h"

namespace kvt::desktop {
class WindowModel;
}

namespace kvt::win32 {

class HelpWindow;
class MapWindow;

class MainWindow : public desktop::WindowView {
 public:
  // Creates the window, hidden, with its controls.
  explicit MainWindow(HINSTANCE instance);
  ~MainWindow() override;
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  // Clicks and closes go to the model from here on.
  void Bind(desktop::WindowModel* model) { model_ = model; }
  // Before the model goes: the windows bound to its parts close.
  void Unbind();
  HWND Handle() const { return hwnd_; }
  // The keyboard of the main window and the windows beside it (Tab,
  // mnemonics, Enter, Escape); true when the message was theirs.
  bool TranslateDialogMessage(MSG& msg);
  // The window as it shows now, as a PNG file.
  bool SaveScreenshot(const std::wstring& file);

  // WindowView
  void SetCaption(desktop::Caption label, const std::string& text) override;
  void SetButtonEnabled(desktop::Command button, bool enabled) override;
  void SetBarShown(bool shown) override;
  void SetBarValue(int percent) override;
  void ShowCentred() override;
  void Close() override;
  void CloseLater() override;
  bool ShowMessage(const desktop::MessageRequest& box) override;
  bool ShowFolderDialog(desktop::FolderDialogModel& dialog) override;
  void ShowEndMessage(const desktop::EndMessage& message) override;
  void ShowMergeDialog(desktop::MergeDialogModel& dialog) override;
  void ShowText(const std::string& title, const std::string& text) override;
  bool OpenInDesktop(const std::string& path) override;
  desktop::DriveList Drives() override;
  std::string ChooseFolder(const std::string& title) override;
  void ShowHelp(const desktop::HelpContent& help) override;
  void CloseHelp() override;
  void ShowMap(desktop::MapModel& map) override;
  void Post(std::function<void()> call) override;
  void StartTimer(int interval_ms) override;
  void StopTimer() override;
  void ProcessEvents() override;

 private:
  // What a box or dialog opened now belongs over (win_message_box.h).
  HWND DialogOwner() const;
  static INT_PTR CALLBACK Proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
  INT_PTR Handle(UINT message, WPARAM wparam, LPARAM lparam);
  void SetUpControls();
  void MakeFonts();
  void RunPostedCalls();
  HWND Control(int id) const { return GetDlgItem(hwnd_, id); }

  HINSTANCE instance_;
  HWND hwnd_ = nullptr;
  desktop::WindowModel* model_ = nullptr;
  HFONT large_font_ = nullptr;
  std::unique_ptr<HelpWindow> help_;
  std::unique_ptr<MapWindow> map_;

  // Calls posted from any thread, run on the window's.
  struct Calls {
    std::mutex mutex;
    std::deque<std::function<void()>> queue;
    HWND target = nullptr;  // none once the window has gone
  };
  std::shared_ptr<Calls> calls_ = std::make_shared<Calls>();
};

}  // namespace kvt::win32
