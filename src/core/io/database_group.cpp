#include "io/database_group.h"

#include <algorithm>

#include "io/progress.h"

namespace kvt {

namespace {

std::string Listed(const std::vector<std::string>& names) {
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i)
    text += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
  return text;
}

}  // namespace

FolderSyncAtEnd::~FolderSyncAtEnd() {
  if (!owed_ || SyncDatabaseFolder(out_.paths, out_.folder)) return;
  ui_.Warn("The new databases are in place, but the Database folder could not be forced to the disk");
  ++out_.failures;
}

DatabaseGroup::DatabaseGroup(const DatabaseOutput& out, Progress& ui, std::string what, DatabaseSet set)
    : out_(out), ui_(ui), what_(std::move(what)), set_(std::move(set)), failures_before_(out.failures) {
  out_.staged = &written_;
}

DatabaseGroup::~DatabaseGroup() {
  if (!finished_) RemoveTemporaryFiles(out_.paths, out_.folder, set_.names);
}

bool DatabaseGroup::Finish() {
  finished_ = true;
  const std::string named = "the new " + what_ + " databases (" + Listed(set_.names) + ")";
  const bool all_written = std::all_of(set_.names.begin(), set_.names.end(), [&](const std::string& n) {
    return std::find(written_.begin(), written_.end(), n) != written_.end();
  });
  if (out_.failures != failures_before_ || !all_written) {
    RemoveTemporaryFiles(out_.paths, out_.folder, set_.names);
    if (out_.failures == failures_before_)
      return Fail("Not all of " + named + " were written: the former ones are kept");
    // The writer that failed has said so; the others' work goes with it.
    if (!written_.empty()) ui_.Warn("Not all of " + named + " could be written: the former ones are kept");
    return false;
  }
  FolderSyncAtEnd* at_end = out_.folder_sync;
  const JournalRemoval removal = at_end ? JournalRemoval::SyncLeftToCaller : JournalRemoval::Synced;
  const SetOutcome outcome = ReplaceDatabaseSet(out_.paths, out_.folder, set_.names, set_.journal, removal);
  if (at_end && outcome != SetOutcome::FormerKept) at_end->Owe();
  switch (outcome) {
    case SetOutcome::Replaced:
      return true;
    case SetOutcome::FormerKept:
      return Fail("Of " + named + " none could be put in place in the Database folder: the former ones are kept");
    case SetOutcome::Unfinished:
      return Fail("Putting " + named + " in place in the Database folder stopped midway: the next start completes it");
  }
  return false;
}

bool DatabaseGroup::Fail(const std::string& message) {
  ui_.Warn(message);
  ++out_.failures;
  return false;
}

}  // namespace kvt
