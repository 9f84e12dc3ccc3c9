#pragma once
// Databases of several writers that must be of one generation: each writer
// leaves its new databases complete under their temporary names, and the
// group puts them in place together as one set with its journal, or leaves
// every former one.
#include <string>
#include <vector>

#include "io/database_file.h"
#include "io/database_swap.h"

namespace kvt {

class Progress;

// The one sync of the Database folder that the writers of a run leave to
// its end (DatabaseOutput::folder_sync): a database put in place, or a
// group's journal gone, is made durable by the next sync of the folder or
// by this one. Declared before the groups, so that it comes after them.
class FolderSyncAtEnd {
 public:
  FolderSyncAtEnd(const DatabaseOutput& out, Progress& ui) : out_(out), ui_(ui) {}
  FolderSyncAtEnd(const FolderSyncAtEnd&) = delete;
  FolderSyncAtEnd& operator=(const FolderSyncAtEnd&) = delete;
  // Syncs the folder when a group left its sync; a failure is warned of and counted.
  ~FolderSyncAtEnd();

  void Owe() { owed_ = true; }

 private:
  DatabaseOutput out_;
  Progress& ui_;
  bool owed_ = false;
};

class DatabaseGroup {
 public:
  // `what` names the group in its warnings ("airway").
  DatabaseGroup(const DatabaseOutput& out, Progress& ui, std::string what, DatabaseSet set);
  DatabaseGroup(const DatabaseGroup&) = delete;
  DatabaseGroup& operator=(const DatabaseGroup&) = delete;
  // Not finished (a cancel, a throw): the new databases go, the former stay.
  ~DatabaseGroup();

  // What the group's writers write to.
  const DatabaseOutput& Output() const { return out_; }
  // Puts the set in place when each of its databases was written and no
  // failure was counted since the group began. Otherwise, or when the set
  // cannot be put in place, false after a warning; every database is then
  // the former one, or the set is completed at the next start.
  bool Finish();

 private:
  bool Fail(const std::string& message);

  DatabaseOutput out_;
  Progress& ui_;
  std::string what_;
  DatabaseSet set_;
  std::vector<std::string> written_;
  int failures_before_;
  bool finished_ = false;
};

}  // namespace kvt
