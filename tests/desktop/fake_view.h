#pragma once
// A window view without a toolkit for the model's flow tests: it keeps what
// the model shows, answers message boxes from a script, hands each modal
// dialog to a script while it is "shown", and runs posted calls when the
// test pumps them, on the test's thread, which is the window's.
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "folder_dialog_model.h"
#include "folder_dialog_view.h"
#include "map_model.h"
#include "merge_dialog_model.h"
#include "merge_dialog_view.h"
#include "window_model.h"
#include "window_view.h"

namespace kvt::test {

// A folder dialog as a view shows it.
struct FakeFolderDialog : desktop::FolderDialogView {
  std::size_t drive = 0;
  std::vector<std::string> chain;
  std::string path_text;
  bool valid = false;
  bool closed = false;
  bool accepted = false;
  void ShowFolder(std::size_t d, const std::vector<std::string>& c) override {
    drive = d;
    chain = c;
  }
  void SetPathText(const std::string& text) override { path_text = text; }
  void SetPathValid(bool v) override { valid = v; }
  void Close(bool a) override {
    closed = true;
    accepted = a;
  }
};

struct FakeMergeDialog : desktop::MergeDialogView {
  std::string message;
  std::vector<std::string> files;
  bool list_enabled = true;
  bool ok_enabled = true;
  int cleared = 0;
  bool closed = false;
  void SetMessage(const std::string& text) override { message = text; }
  void SetFiles(const std::vector<std::string>& names) override { files = names; }
  void SetListEnabled(bool e) override { list_enabled = e; }
  void SetOkEnabled(bool e) override { ok_enabled = e; }
  void ClearSelection() override { ++cleared; }
  void Close() override { closed = true; }
};

class FakeView : public desktop::WindowView {
 public:
  std::map<desktop::Caption, std::string> captions;
  bool enabled[desktop::kCommandCount] = {};
  bool bar_shown = false;
  int bar = -1;
  bool shown = false;
  int closes = 0, closes_later = 0;
  std::vector<desktop::MessageRequest> messages;  // every box, questions too
  std::deque<bool> answers;                       // none left: No
  std::function<void()> while_asked;              // the user thinking over a question
  std::vector<std::string> dialogs;               // "GetPath", "frmUserWP", "EndMessage", "Text"
  std::deque<std::function<void(desktop::FolderDialogModel&, FakeFolderDialog&)>> folder_scripts;
  std::deque<std::function<void(desktop::MergeDialogModel&, FakeMergeDialog&)>> merge_scripts;
  std::vector<desktop::EndMessage> ends;
  std::vector<std::pair<std::string, std::string>> texts;  // title, text
  std::vector<std::string> opened;
  bool desktop_opens = true;
  std::string chosen_folder;
  desktop::DriveList drives;
  std::vector<desktop::HelpContent> helps;
  int help_closes = 0;
  desktop::MapModel* map = nullptr;
  bool timer_on = false;
  int timer_interval = 0;
  int events_processed = 0;

  bool Enabled(desktop::Command c) const { return enabled[static_cast<std::size_t>(c)]; }
  std::string Status() const {
    auto it = captions.find(desktop::Caption::lblExplain);
    return it == captions.end() ? std::string() : it->second;
  }

  void SetCaption(desktop::Caption label, const std::string& text) override { captions[label] = text; }
  void SetButtonEnabled(desktop::Command button, bool on) override { enabled[static_cast<std::size_t>(button)] = on; }
  void SetBarShown(bool s) override { bar_shown = s; }
  void SetBarValue(int percent) override { bar = percent; }
  void ShowCentred() override { shown = true; }
  void Close() override { ++closes; }
  void CloseLater() override { ++closes_later; }
  bool ShowMessage(const desktop::MessageRequest& box) override {
    messages.push_back(box);
    if (box.buttons == desktop::MessageButtons::Ok) return true;
    if (while_asked) while_asked();
    if (answers.empty()) return false;
    const bool yes = answers.front();
    answers.pop_front();
    return yes;
  }
  bool ShowFolderDialog(desktop::FolderDialogModel& model) override {
    dialogs.push_back("GetPath");
    const FakeFolderDialog dialog = RunDialog<FakeFolderDialog>(model, folder_scripts);
    return dialog.closed && dialog.accepted;
  }
  void ShowEndMessage(const desktop::EndMessage& message) override {
    dialogs.push_back("EndMessage");
    ends.push_back(message);
  }
  void ShowMergeDialog(desktop::MergeDialogModel& model) override {
    dialogs.push_back("frmUserWP");
    RunDialog<FakeMergeDialog>(model, merge_scripts);
  }
  void ShowText(const std::string& title, const std::string& text) override {
    dialogs.push_back("Text");
    texts.emplace_back(title, text);
  }
  bool OpenInDesktop(const std::string& path) override {
    opened.push_back(path);
    return desktop_opens;
  }
  desktop::DriveList Drives() override { return drives; }
  std::string ChooseFolder(const std::string&) override { return chosen_folder; }
  void ShowHelp(const desktop::HelpContent& help) override { helps.push_back(help); }
  void CloseHelp() override { ++help_closes; }
  void ShowMap(desktop::MapModel& m) override { map = &m; }
  void StartTimer(int interval_ms) override {
    timer_on = true;
    timer_interval = interval_ms;
  }
  void StopTimer() override { timer_on = false; }
  void ProcessEvents() override { ++events_processed; }

  // --- the window's thread
  void Post(std::function<void()> call) override {
    std::lock_guard lock(mutex_);
    posted_.push_back(std::move(call));
    changed_.notify_all();
  }
  // Runs posted calls, waiting for the next one, until done() holds.
  void PumpUntil(const std::function<bool()>& done) {
    while (!done()) {
      std::function<void()> call;
      {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return !posted_.empty(); });
        call = std::move(posted_.front());
        posted_.pop_front();
      }
      call();
    }
  }
  // Runs the calls posted so far.
  void PumpPosted() {
    for (;;) {
      std::function<void()> call;
      {
        std::lock_guard lock(mutex_);
        if (posted_.empty()) return;
        call = std::move(posted_.front());
        posted_.pop_front();
      }
      call();
    }
  }
  // From a run's thread: the action on the window's thread, waited for (a
  // click at a moment of the run).
  void OnWindow(const std::function<void()>& action) {
    std::mutex m;
    std::condition_variable cv;
    bool done = false;
    Post([&] {
      action();
      std::lock_guard lock(m);
      done = true;
      cv.notify_all();
    });
    std::unique_lock lock(m);
    cv.wait(lock, [&] { return done; });
  }

 private:
  // The dialog "shown": attached to its model while the next script, if
  // any, plays the user's part.
  template <class Dialog, class Model, class Scripts>
  static Dialog RunDialog(Model& model, Scripts& scripts) {
    Dialog dialog;
    model.Attach(&dialog);
    if (!scripts.empty()) {
      auto script = std::move(scripts.front());
      scripts.pop_front();
      script(model, dialog);
    }
    model.Attach(nullptr);
    return dialog;
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::function<void()>> posted_;
};

}  // namespace kvt::test
