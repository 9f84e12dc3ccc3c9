#include "userwp/userwp_merge.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <span>

#include "io/path_layer.h"
#include "io/text.h"
#include "io/ui.h"
#include "userwp/user_waypoint.h"
#include "userwp/userwp_tables.h"

namespace fs = std::filesystem;

namespace kvt::userwp {

namespace {

// Writes the whole image and forces it to the disk, so that a rename of the
// file can never expose a file shorter than its image.
bool WriteDurably(const fs::path& path, std::span<const std::uint8_t> bytes, std::optional<mode_t> mode) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  if (mode) (void)::fchmod(fd, *mode);  // keep the database's permissions; not worth failing for
  bool ok = true;
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      ok = false;
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  if (ok && ::fsync(fd) != 0) ok = false;
  if (::close(fd) != 0) ok = false;
  return ok;
}

void SyncFolder(const fs::path& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  (void)::fsync(fd);
  ::close(fd);
}

// Puts the image in place of the database: temporary file, one atomic
// rename over the database under the spelling it has, then a rename to
// UserWP.udb and removal of any copy in another letter case.
bool ReplaceDatabase(const ProgramFiles& files, const std::string& merged_name, std::span<const std::uint8_t> image) {
  // A leftover temporary file can itself be chosen for merging; never write over it.
  std::string temp_name = kUserWpTempName;
  if (EqualsIgnoreCase(merged_name, temp_name)) temp_name += ".tmp";
  fs::path temp = files.paths.Native(files.folder.DatabaseFile(temp_name));
  fs::path db = files.paths.Native(files.folder.DatabaseFile(kUserWpDatabaseName));

  std::optional<mode_t> mode;
  struct stat st {};
  if (::stat(db.c_str(), &st) == 0 && S_ISREG(st.st_mode)) mode = st.st_mode & 07777;

  std::error_code ec;
  fs::remove(temp, ec);
  if (!WriteDurably(temp, image, mode)) {
    fs::remove(temp, ec);
    return false;
  }
  fs::rename(temp, db, ec);
  if (ec) {
    std::error_code ec2;
    fs::remove(temp, ec2);
    return false;
  }
  // The database is whole now. Give it its own name; a failure here leaves
  // it whole under the former spelling.
  fs::path current = db;
  fs::path wanted = db.parent_path() / kUserWpDatabaseName;
  if (db.filename() != wanted.filename()) {
    fs::rename(db, wanted, ec);
    if (!ec) current = wanted;
  }
  for (const auto& name : files.paths.ListFiles(files.folder.DatabaseFolder(), kUserWpDatabaseName))
    if (name != current.filename().string()) fs::remove(current.parent_path() / name, ec);
  SyncFolder(current.parent_path());
  return true;
}

}  // namespace

LoadResult LoadUserWaypoints(UserWpTables& t, const ProgramFiles& files, Ui& ui) {
  t.UserWaypointTable.clear();
  t.DatabaseLoaded = false;
  std::string db = files.folder.DatabaseFile(kUserWpDatabaseName);
  if (!files.paths.FileExists(db)) {
    t.DatabaseLoaded = true;  // a merge creates it
    return LoadResult::Missing;
  }
  auto bytes = files.paths.ReadAll(db);
  if (!bytes) {
    ui.MessageOk("The User Waypoint Database could not be read!", kUserWpMessageTitle);
    return LoadResult::Unreadable;
  }
  auto records = ReadUserWaypointFile(*bytes);
  t.DatabaseLoaded = true;
  if (!records) {
    ui.MessageOk("Corrupted User Waypoint File!", kUserWpMessageTitle);
    return LoadResult::Corrupted;
  }
  t.UserWaypointTable = std::move(*records);
  return LoadResult::Loaded;
}

std::vector<std::string> ListUserFiles(const ProgramFiles& files) {
  std::vector<std::string> names = files.paths.ListFiles(files.folder.DatabaseFolder(), "*.udb");
  std::erase_if(names, [](const std::string& n) { return EqualsIgnoreCase(n, kUserWpDatabaseName); });
  return names;
}

MergeResult MergeUserFile(UserWpTables& t, const ProgramFiles& files, Ui& ui, const std::string& name) {
  if (!t.DatabaseLoaded) {
    ui.MessageOk("The User Waypoint Database could not be read: nothing was merged.", kUserWpMessageTitle);
    return MergeResult::Failed;
  }
  auto listed = ListUserFiles(files);
  if (std::find(listed.begin(), listed.end(), name) == listed.end()) {
    ui.MessageOk("The file " + name + " is not a mergeable file!", kUserWpMessageTitle);
    return MergeResult::Failed;
  }
  auto bytes = files.paths.ReadAll(files.folder.DatabaseFile(name));
  if (!bytes) {
    ui.MessageOk("The file " + name + " could not be read!", kUserWpMessageTitle);
    return MergeResult::Failed;
  }
  auto records = ReadUserWaypointFile(*bytes);
  if (!records) {
    ui.MessageOk("The file " + name + " is not a valid user waypoint file!");
    return MergeResult::NotValid;
  }
  std::vector<UserWaypoint> merged = t.UserWaypointTable;
  merged.insert(merged.end(), std::make_move_iterator(records->begin()), std::make_move_iterator(records->end()));
  if (!ReplaceDatabase(files, name, UserWaypointFileImage(merged))) {
    ui.MessageOk("The User Waypoint Database could not be written; it is unchanged.", kUserWpMessageTitle);
    return MergeResult::Failed;
  }
  t.UserWaypointTable = std::move(merged);
  ui.MessageOk("File successfully merged!", kUserWpMessageTitle);
  return MergeResult::Merged;
}

}  // namespace kvt::userwp
