#pragma once
// What the window model asks of a toolkit's main window (Qt, Win32). Texts
// are bytes (UTF-8 where valid, else single-byte text as the simulator's
// files hold it); lines end in '\n'; '&' marks a mnemonic. The view turns
// them into its own strings, forwards every click and close to the
// WindowModel, and does nothing of its own but layout and painting.
//
// Every call comes on the window's thread but Post, which any thread may
// call.
#include <functional>
#include <string>
#include <vector>

#include "command.h"
#include "end_message.h"
#include "help_content.h"
#include "message_box.h"

namespace kvt::desktop {

class FolderDialogModel;
class MapModel;
class MergeDialogModel;

// The drives the simulator folder dialog offers (the file system roots and
// mounted volumes, then the user's home; or the drive letters) and the
// user's home folder, where the dialog starts when no folder is given.
struct DriveList {
  std::vector<std::string> roots;
  std::string home;
};

class WindowView {
 public:
  virtual ~WindowView() = default;

  // --- the main window (frmMain)
  // One of the labels; lblExplain is the status line.
  virtual void SetCaption(Caption label, const std::string& text) = 0;
  virtual void SetButtonEnabled(Command button, bool enabled) = 0;
  // ShowBar: its room stays when hidden, so the buttons do not move.
  virtual void SetBarShown(bool shown) = 0;
  virtual void SetBarValue(int percent) = 0;  // 0..100
  // Shows the window, centred on its screen unless it was placed already.
  virtual void ShowCentred() = 0;
  // Closes the window as the user's close does: the view asks
  // WindowModel::CloseRequested and closes when it answers true.
  virtual void Close() = 0;
  // Close, but later, from the event
  // loop (the model may be inside a close it answered).
  virtual void CloseLater() = 0;

  // --- modal, over whatever is in front of the window
  // True for Yes (and for OK).
  virtual bool ShowMessage(const MessageRequest& box) = 0;
  // GetPath: the view attaches itself to the dialog's model
  // (FolderDialogModel::Attach) while it is shown, forwards the user's
  // choices to it and detaches before it returns; true when accepted.
  virtual bool ShowFolderDialog(FolderDialogModel& dialog) = 0;
  // The end message of a run; its cmdOpenLog calls WindowModel::OpenRunLog.
  virtual void ShowEndMessage(const EndMessage& message) = 0;
  // frmUserWP, attached to its model (MergeDialogModel::Attach) while shown.
  virtual void ShowMergeDialog(MergeDialogModel& dialog) = 0;
  // A read-only text window (the run log where the desktop has no viewer).
  virtual void ShowText(const std::string& title, const std::string& text) = 0;
  // The desktop's viewer for the file's kind; false when it has none.
  virtual bool OpenInDesktop(const std::string& path) = 0;
  // The machine's drives, asked each time the folder dialog opens.
  virtual DriveList Drives() = 0;
  // The system's folder chooser; empty when cancelled.
  virtual std::string ChooseFolder(const std::string& title) = 0;

  // --- modeless windows: created on the first call, brought forward after
  virtual void ShowHelp(const HelpContent& help) = 0;
  virtual void CloseHelp() = 0;
  // frmMapView, attached to the model (MapModel::Attach) while open; when
  // the user closes it the view detaches and calls WindowModel::MapClosed,
  // which ends the model.
  virtual void ShowMap(MapModel& map) = 0;

  // --- threads and time
  // Queues the call for the window's thread; from any thread. Calls posted
  // after the window has gone are dropped.
  virtual void Post(std::function<void()> call) = 0;
  // Calls WindowModel::OnTimer on the window's thread every interval until
  // StopTimer (the status line's repaint during a run).
  virtual void StartTimer(int interval_ms) = 0;
  virtual void StopTimer() = 0;
  // A check point of a run on the window's thread: pending events are handled.
  virtual void ProcessEvents() = 0;
};

}  // namespace kvt::desktop
