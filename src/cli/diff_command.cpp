#include <fmt/core.h>

#include <cstdio>
#include <filesystem>
#include <optional>

#include "app/app_state.h"
#include "commands.h"
#include "io/text.h"
#include "readback/database_kind.h"
#include "readback/database_reader.h"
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

int DiffCommand(const AppState& state, const std::vector<std::string>& names, const std::vector<std::string>& files,
                bool details) {
  std::vector<Row> rows;
  if (!files.empty()) {
    // The newer file's name tells the kind; a backup name is fine for either.
    rows.push_back(Compare(fs::path(files[1]).filename().string(), files[0], files[1]));
  } else {
    std::vector<std::string> databases;
    for (const std::string& n : names) {
      auto d = DatabaseNamed(n);
      if (!d) {
        fmt::print(stderr, "kvtdb diff: {} is not one of the databases\n", n);
        return kExitFailed;
      }
      databases.push_back(*d);
    }
    if (names.empty())
      for (const auto& d : readback::kDatabases) databases.push_back(d.file);
    fs::path folder = state.DatabaseFolder();
    for (const std::string& d : databases) {
      auto now = FindInFolder(folder, d);
      auto old = FindInFolder(folder, readback::BackupFileName(d));
      if (now && old)
        rows.push_back(Compare(d, *old, *now));
      else
        rows.push_back({d, now ? "no backup" : (old ? "no database, only its backup" : "no database"), {}});
    }
  }
  PrintTable(rows);
  if (details)
    for (const Row& r : rows) PrintDetails(r);
  std::fflush(stdout);
  for (const Row& r : rows)
    if (r.note == "error") return kExitFailed;
  return kExitOk;
}

}  // namespace kvt::cli
