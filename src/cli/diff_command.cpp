#include <fmt/core.h>

#include <cstdio>
#include <filesystem>
#include <optional>

#include "app/app_state.h"
#include "commands.h"
#include "file_problem.h"
#include "io/text.h"
#include "readback/database_kind.h"
#include "readback/database_reader.h"
#include "readback/dump_formats.h"
#include "readback/record_diff.h"
#include "readback_commands.h"

namespace kvt::cli {

namespace {

namespace fs = std::filesystem;

struct Row {
  std::string database;
  std::string note;  // "no backup", "no database", an error; empty when compared
  readback::RecordDiff diff;
};

std::optional<fs::path> FindInFolder(const fs::path& folder, const std::string& name) {
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(folder, ec))
    if (EqualsIgnoreCase(e.path().filename().string(), name)) return e.path();
  return std::nullopt;
}

Row Compare(const std::string& database, const fs::path& before, const fs::path& after) {
  Row row{database, "", {}};
  try {
    row.diff = readback::DiffRecords(readback::ReadDatabase(before.string()), readback::ReadDatabase(after.string()));
  } catch (const readback::DecodeError& e) {
    row.note = "error";
    fmt::print(stderr, "kvtdb diff: {}\n", e.what());
  }
  return row;
}

void PrintTable(const std::vector<Row>& rows) {
  fmt::print("{:<16} {:>8} {:>8} {:>8} {:>8} {:>8}\n", "Database", "Before", "After", "Added", "Removed", "Changed");
  for (const Row& r : rows) {
    if (!r.note.empty()) {
      fmt::print("{:<16} {}\n", r.database, r.note);
      continue;
    }
    fmt::print("{:<16} {:>8} {:>8} {:>8} {:>8} {:>8}\n", r.database, r.diff.before_count, r.diff.after_count,
               r.diff.added.size(), r.diff.removed.size(), r.diff.changed.size());
  }
}

void PrintJsonRecords(const char* before, const char* name, const std::vector<readback::Record>& records) {
  fmt::print("{}\"{}\":[", before, name);
  for (std::size_t k = 0; k < records.size(); ++k)
    fmt::print("{}{{\"record\":{},\"key\":{}}}", k ? "," : "", readback::JsonString(records[k].kind),
               readback::JsonString(records[k].key));
  fmt::print("]");
}

// One object a database: its counts, or the note why it was not compared;
// with details the records themselves.
void PrintJson(const std::vector<Row>& rows, bool details) {
  fmt::print("[");
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const Row& r = rows[k];
    fmt::print("{}\n{{\"database\":{}", k ? "," : "", readback::JsonString(r.database));
    if (!r.note.empty()) {
      fmt::print(",\"note\":{}}}", readback::JsonString(r.note));
      continue;
    }
    fmt::print(",\"before\":{},\"after\":{},\"added\":{},\"removed\":{},\"changed\":{}", r.diff.before_count,
               r.diff.after_count, r.diff.added.size(), r.diff.removed.size(), r.diff.changed.size());
    if (details) {
      fmt::print(",\"details\":{{");
      PrintJsonRecords("", "added", r.diff.added);
      PrintJsonRecords(",", "removed", r.diff.removed);
      fmt::print(",\"changed\":[");
      for (std::size_t c = 0; c < r.diff.changed.size(); ++c) {
        const readback::ChangedRecord& ch = r.diff.changed[c];
        fmt::print("{}{{\"record\":{},\"key\":{},\"fields\":[", c ? "," : "", readback::JsonString(ch.kind),
                   readback::JsonString(ch.key));
        for (std::size_t f = 0; f < ch.fields.size(); ++f)
          fmt::print("{}{{\"name\":{},\"before\":{},\"after\":{}}}", f ? "," : "",
                     readback::JsonString(ch.fields[f].name), readback::JsonString(ch.fields[f].before),
                     readback::JsonString(ch.fields[f].after));
        fmt::print("]}}");
      }
      fmt::print("]}}");
    }
    fmt::print("}}");
  }
  fmt::print("\n]\n");
}

void PrintDetails(const Row& r) {
  if (!r.note.empty() || r.diff.Same()) return;
  fmt::print("\n{}\n", r.database);
  for (const auto& a : r.diff.added) fmt::print("  + {} {}\n", a.kind, a.key);
  for (const auto& a : r.diff.removed) fmt::print("  - {} {}\n", a.kind, a.key);
  for (const auto& c : r.diff.changed) {
    fmt::print("  ~ {} {}\n", c.kind, c.key);
    for (const auto& f : c.fields) fmt::print("      {}: \"{}\" -> \"{}\"\n", f.name, f.before, f.after);
  }
}

// "Airport.kvt", "airport.kvt", "AIRPORT" all name Airport.kvt.
std::optional<std::string> DatabaseNamed(const std::string& name) {
  auto r = readback::RecogniseDatabase(name);
  if (!r) r = readback::RecogniseDatabase(name + ".kvt");
  if (!r || r->kind == readback::DatabaseKind::UserWaypoints) return std::nullopt;
  return r->database;
}

}  // namespace

int DiffCommand(const AppState& state, const DiffOptions& options) {
  const std::vector<std::string>& names = options.names;
  const std::vector<std::string>& files = options.files;
  std::vector<Row> rows;
  if (!files.empty()) {
    for (const std::string& f : files)
      if (std::string problem = FileToReadProblem(f); !problem.empty()) {
        fmt::print(stderr, "kvtdb diff: {}\n", problem);
        return kExitUsage;
      }
    // Two kinds of database have no record in common: said, then compared all the same.
    auto old_kind = readback::RecogniseDatabase(files[0]);
    auto new_kind = readback::RecogniseDatabase(files[1]);
    if (old_kind && new_kind && old_kind->database != new_kind->database)
      fmt::print(stderr, "kvtdb diff: warning: {} is {} and {} is {}: two different kinds of database\n", files[0],
                 old_kind->database, files[1], new_kind->database);
    // The newer file's name tells the kind; a backup name is fine for either.
    rows.push_back(Compare(fs::path(files[1]).filename().string(), files[0], files[1]));
  } else {
    std::vector<std::string> databases;
    for (const std::string& n : names) {
      auto d = DatabaseNamed(n);
      if (!d) {
        fmt::print(stderr, "kvtdb diff: {} is not one of the databases\n", n);
        return kExitUsage;
      }
      databases.push_back(*d);
    }
    if (names.empty())
      for (const auto& d : readback::kDatabases) databases.push_back(d.file);
    fs::path folder = state.DatabaseFolder();
    if (!state.paths.FolderExists(state.DatabaseFolder())) {
      fmt::print(stderr, "kvtdb diff: {} does not exist: no databases to compare\n", state.DatabaseFolder());
      return kExitUsage;
    }
    for (const std::string& d : databases) {
      auto now = FindInFolder(folder, d);
      auto old = FindInFolder(folder, readback::BackupFileName(d));
      if (now && old)
        rows.push_back(Compare(d, *old, *now));
      else
        rows.push_back({d, now ? "no backup" : (old ? "no database, only its backup" : "no database"), {}});
    }
  }
  if (options.json) {
    PrintJson(rows, options.details);
  } else {
    PrintTable(rows);
    if (options.details)
      for (const Row& r : rows) PrintDetails(r);
  }
  std::fflush(stdout);
  // As diff(1): an error outweighs a difference; a database present on one
  // side only is a difference, one on neither side is none.
  bool differs = false;
  for (const Row& r : rows) {
    if (r.note == "error") return kExitUsage;
    if (r.note == "no database") continue;
    differs = differs || !r.note.empty() || !r.diff.Same();
  }
  return differs ? kExitFailed : kExitOk;
}

}  // namespace kvt::cli
