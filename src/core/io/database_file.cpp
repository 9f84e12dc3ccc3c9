#include "io/database_file.h"

#include <exception>

#include "io/path_layer.h"
#include "io/record_writer.h"
#include "io/ui.h"

namespace kvt {

std::string BackupName(std::string_view database_name) {
  auto dot = database_name.rfind('.');
  std::string base(database_name.substr(0, dot));
  std::string ext = dot == std::string_view::npos ? std::string() : std::string(database_name.substr(dot + 1));
  return base + ext + ".old";
}

DatabaseReplacement::DatabaseReplacement(const DatabaseOutput& out, Ui& ui, std::vector<std::string> names)
    : out_(out),
      ui_(ui),
      names_(std::move(names)),
      files_(names_.size()),
      moved_(names_.size(), false),
      exceptions_at_start_(std::uncaught_exceptions()) {}

DatabaseReplacement::~DatabaseReplacement() {
  if (finished_ || std::uncaught_exceptions() <= exceptions_at_start_) return;
  try {
    PutBack();
  } catch (...) {
  }
}

void DatabaseReplacement::PutBack() {
  for (std::size_t i = 0; i < begun_; ++i) {
    files_[i].Close();
    std::string file = out_.File(names_[i]);
    out_.paths.Remove(file);
    if (moved_[i]) out_.paths.Rename(out_.File(BackupName(names_[i])), file);
  }
}

bool DatabaseReplacement::Open() {
  // A lone database is "it" in its warnings; in a group each is named.
  const bool lone = names_.size() == 1;
  for (std::size_t i = 0; i < names_.size(); ++i) {
    const std::string& name = names_[i];
    std::string file = out_.File(name);
    std::string backup = out_.File(BackupName(name));
    if (out_.paths.FileExists(backup) && !out_.paths.Remove(backup))
      return Fail("the previous " + name + " cannot be moved to " + BackupName(name));
    if (out_.paths.FileExists(file)) {
      if (!out_.paths.Rename(file, backup))
        return Fail("the previous " + name + " cannot be moved to " + BackupName(name));
      moved_[i] = true;
    }
    begun_ = i + 1;
    if (!files_[i].Create(out_.paths.Native(file))) return Fail((lone ? "it" : name) + " cannot be created");
  }
  return true;
}

void DatabaseReplacement::Write(std::size_t index, const RecordWriter& records) { files_.at(index).Write(records); }

bool DatabaseReplacement::Finish() {
  finished_ = true;
  bool ok = true;
  for (OutFile& f : files_) ok = f.Close() && ok;
  return ok || Fail("a write to the Database folder failed");
}

bool DatabaseReplacement::Fail(const std::string& why) {
  std::string names;
  for (const std::string& name : names_) names += (names.empty() ? "" : " and ") + name;
  ui_.Warn(names + " could not be written: " + why);
  ++out_.failures;
  return false;
}

bool OpenStageDatabase(const DatabaseOutput& out, Ui& ui, std::string_view name, OutFile& file) {
  std::string path = out.File(name);
  std::string backup = out.File(BackupName(name));
  out.paths.Remove(backup);
  out.paths.Rename(path, backup);
  if (file.Create(out.paths.Native(path))) return true;
  ui.Warn(std::string(name) + " cannot be created in the Database folder");
  ++out.failures;
  return false;
}

bool FinishStageDatabase(const DatabaseOutput& out, Ui& ui, std::string_view name, OutFile& file) {
  if (file.Close()) return true;
  ui.Warn(std::string(name) + " could not be written completely");
  ++out.failures;
  return false;
}

}  // namespace kvt
