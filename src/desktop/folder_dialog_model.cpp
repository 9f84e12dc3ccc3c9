#include "folder_dialog_model.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "app/app_state.h"
#include "app/settings.h"
#include "folder_dialog_view.h"
#include "io/platform/native_text.h"
#include "io/text.h"
#include "window_texts.h"

namespace kvt::desktop {

namespace {

namespace fs = std::filesystem;

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

// Absolute, without "." and "..", doubled or trailing separators but for a root's.
std::string Clean(const std::string& text) {
  std::error_code ec;
  fs::path p = fs::absolute(platform::PathFromUtf8(text), ec);
  if (ec) p = platform::PathFromUtf8(text);
  p = p.lexically_normal();
  if (p.has_relative_path() && !p.has_filename()) p = p.parent_path();
  return platform::Utf8FromPath(p);
}

// Names as the simulator's platform takes them, without regard to case: a
// folder stored as "c:\program files\..." is inside the drive "C:\".
bool IsInside(const std::string& folder, const std::string& root) {
  if (root.empty() || !StartsWithIgnoreCase(folder, root)) return false;
  return folder.size() == root.size() || IsSeparator(root.back()) || IsSeparator(folder[root.size()]);
}

}  // namespace

FolderDialogModel::FolderDialogModel(AppState& state, std::vector<std::string> roots, std::string home)
    : state_(state), drives_(std::move(roots)), home_(std::move(home)) {
  for (std::string& d : drives_) d = Clean(d);
  if (drives_.empty()) drives_.push_back("/");
  SetFolder(std::string());
}

void FolderDialogModel::Attach(FolderDialogView* view) {
  view_ = view;
  if (!view_) return;
  view_->ShowFolder(drive_, chain_);
  CheckPath();
}

std::string FolderDialogModel::DriveLabel(std::size_t drive) const {
  const std::string& d = drives_.at(drive);
  return !home_.empty() && d == Clean(home_) ? d + kHomeDriveSuffix : d;
}

std::size_t FolderDialogModel::DriveOf(const std::string& folder) const {
  std::size_t best = drives_.size();
  for (std::size_t i = 0; i < drives_.size(); ++i)
    if (IsInside(folder, drives_[i]) && (best == drives_.size() || drives_[i].size() > drives_[best].size())) best = i;
  return best == drives_.size() ? 0 : best;
}

void FolderDialogModel::SetFolder(const std::string& folder) {
  std::string f = Clean(folder.empty() ? home_ : folder);
  const std::size_t drive = DriveOf(f);
  if (!IsInside(f, drives_[drive])) f = drives_[drive];
  ShowFolder(drive, f);
}

void FolderDialogModel::SelectDrive(std::size_t drive) {
  if (drive >= drives_.size()) return;
  auto it = drive_folders_.find(drive);
  ShowFolder(drive, it == drive_folders_.end() ? drives_[drive] : it->second);
}

// The tree of the drive, opened down to the folder (or the deepest part of
// it that exists), with the folder selected.
void FolderDialogModel::ShowFolder(std::size_t drive, const std::string& folder) {
  drive_ = drive;
  const std::string& root = drives_[drive];
  chain_.assign(1, root);
  std::size_t at = root.size();
  while (at < folder.size()) {
    while (at < folder.size() && IsSeparator(folder[at])) ++at;
    std::size_t end = at;
    while (end < folder.size() && !IsSeparator(folder[end])) ++end;
    if (end == at) break;
    const std::string name = folder.substr(at, end - at);
    const std::vector<FolderEntry> children = Children(chain_.back());
    auto next = std::find_if(children.begin(), children.end(), [&](const FolderEntry& e) { return e.name == name; });
    if (next == children.end())
      next = std::find_if(children.begin(), children.end(),
                          [&](const FolderEntry& e) { return EqualsIgnoreCase(e.name, name); });
    if (next == children.end()) break;
    chain_.push_back(next->path);
    at = end;
  }
  folder_ = chain_.back();
  drive_folders_[drive_] = folder_;
  if (view_) view_->ShowFolder(drive_, chain_);
  CheckPath();
}

void FolderDialogModel::SelectFolder(const std::string& path) {
  if (path.empty()) return;
  folder_ = path;
  drive_folders_[drive_] = folder_;
  CheckPath();
}

std::vector<FolderEntry> FolderDialogModel::Children(const std::string& path) const {
  std::vector<FolderEntry> entries;
  std::error_code ec;
  const fs::path parent = platform::PathFromUtf8(path);
  for (fs::directory_iterator it(parent, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code dir_ec;
    if (!it->is_directory(dir_ec)) continue;
    entries.push_back({platform::Utf8FromPath(it->path().filename()), platform::Utf8FromPath(it->path())});
  }
  std::sort(entries.begin(), entries.end(), [](const FolderEntry& a, const FolderEntry& b) {
    const std::string la = LowerCase(a.name), lb = LowerCase(b.name);
    return la != lb ? la < lb : a.name < b.name;
  });
  return entries;
}

void FolderDialogModel::CheckPath() {
  path_valid_ = !folder_.empty() && state_.paths.FileExists(folder_ + "/scenery.cfg");
  if (!view_) return;
  view_->SetPathText(platform::Utf8FromPath(platform::PathFromUtf8(folder_).make_preferred()));
  view_->SetPathValid(path_valid_);
}

void FolderDialogModel::Ok() {
  if (!path_valid_) return;
  AcceptSimulatorFolder(state_, folder_);
  accepted_ = true;
  if (view_) view_->Close(true);
}

void FolderDialogModel::Cancel() {
  accepted_ = false;
  if (view_) view_->Close(false);
}

}  // namespace kvt::desktop
