#include "scenery/airport_update.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "io/path_layer.h"
#include "io/platform/memory.h"
#include "io/platform/native_text.h"
#include "io/progress.h"
#include "io/run_log.h"
#include "io/text.h"
#include "scenery/bgl/bgl_reader.h"
#include "scenery/double_airports.h"
#include "scenery/illegal_state.h"
#include "scenery/ils_assignment.h"
#include "scenery/ils_doubles.h"
#include "scenery/kvt/airport_databases.h"
#include "scenery/kvt/airport_writer.h"
#include "scenery/place_tables_ahead.h"
#include "scenery/region_tables.h"
#include "scenery/scenery_library.h"

namespace kvt::scenery {

namespace {

// About what the tables take from the heap, besides the airport table's
// chunks, for each byte of a scenery file read: the room made present
// ahead of a file's reading. At most a mebibyte: most large files of a
// library are terrain and hold no airport at all.
constexpr std::size_t kHeapPerFileByte = 1;
constexpr std::size_t kHeapAheadMost = std::size_t{1} << 20;

constexpr const char* kExclamations = "!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!";

void ShowReading(Progress& ui, const std::string& title, const std::string& file) {
  ui.SetStatus(title + "\r" + " ... reading:  " + file);
}

// A run that read no scenery file would replace the databases with empty
// ones, one that could not read a file with databases short of its
// airports: it changes nothing instead and says why, in one line.
RunEnd RefuseRun(AirportRun& run, Progress& ui, const std::string& why) {
  RestoreAirportDatabases(run.state.dbs, run.paths, run.folder);
  run.refusal = why;
  ui.Warn(why + ": the airport databases are left as they were");
  CloseLog(run.log);
  run.state.AirportInProgress = false;
  ui.SetBarVisible(false);
  ui.SetStatus(" ");
  return RunEnd::Refused;
}

RunEnd StopAfterCancel(RunLog& log, Progress& ui) {
  ui.SetStatus(" ");
  CloseLog(log);
  return RunEnd::Cancelled;
}

// A check point: the window's turn, where a confirmed cancel clears the
// flag (and has put the former databases back). False then.
bool GoOn(AirportRun& run, Progress& ui) {
  ui.Yield();
  return run.state.AirportInProgress;
}

// The BGL files of one area, listed before any is read so that the bar
// moves over all files of the run.
struct AreaFiles {
  int slot = 0;  // 0-based slot of the area list: layer - 1
  std::string folder;
  std::filesystem::path native;  // the folder as the path layer finds it, looked up once for its files
  bool stock = false;
  std::vector<std::string> files;
};

std::vector<AreaFiles> ListAreaFiles(AirportRun& run, Progress& ui, const AreaList& areas) {
  std::vector<AreaFiles> list;
  for (int i = areas.AreaCount - 1; i >= 0; --i) {
    const std::string& folder = areas.AreaFolders[static_cast<std::size_t>(i)];
    if (folder.empty()) continue;
    if (!run.paths.FolderExists(folder)) {
      ui.Warn("Scenery area folder not found: " + folder);
      continue;
    }
    list.push_back({i, folder, run.paths.Native(folder), ContainsIgnoreCase(UpperCase(folder), run.StockScenery),
                    run.paths.ListFiles(folder, "*.bgl")});
  }
  return list;
}

std::string UnreadableFiles(const std::vector<std::string>& paths) {
  std::string text = std::to_string(paths.size()) + (paths.size() == 1 ? " scenery file" : " scenery files") +
                     " could not be read: " + paths.front();
  if (paths.size() > 1) text += " and " + std::to_string(paths.size() - 1) + " more";
  return text;
}

}  // namespace

void AirportRunState::Undo(const PathLayer& paths, const ProgramFolder& folder) {
  RestoreAirportDatabases(dbs, paths, folder);
  AirportInProgress = false;
}

bool ReadBglFile(AirportRun& run, Progress& ui, const std::string& path, const std::filesystem::path& native,
                 const std::string& file_name, std::int32_t area_number, bool is_stock_area, ByteBuffer& bytes) {
  if (!run.paths.ReadNativeInto(native, bytes)) {
    ui.Warn("Cannot read " + path);
    return false;
  }
  platform::PrepareHeapTop(std::min(bytes.size() * kHeapPerFileByte, kHeapAheadMost));
  BglFileInfo info{file_name, area_number, is_stock_area};
  // A cancel inside the file ends its reading; the log keeps its lines up to there.
  if (ReadBglSections(run.tables, run.state.dbs, run.log, ui, info, path, bytes, &run.state.AirportInProgress) == 0 &&
      run.state.AirportInProgress) {
    WriteLog(run.log, path);
    WriteLog(run.log, "");
  }
  return true;
}

RunEnd UpdateAirports(AirportRun& run, Progress& ui) {
  SceneryTables& t = run.tables;
  AirportDatabases& dbs = run.state.dbs;
  OpenLogFile(run.log, run.paths, run.folder.File(kAirportLogName));
  run.state.AirportInProgress = true;
  ui.SetStatus("Searching for *.bgl files!");
  AreaList areas = ReadSceneryCfg(run.paths, run.FSPath, run.log, ui);
  t.ResetForRun();
  BackupAndOpenAirportDatabases(dbs, run.paths, run.folder);
  // The nine are one set: one that cannot be written keeps all former ones.
  bool whole_set = true;
  for (int db = 0; db < kAirportDbCount; ++db) {
    if (dbs.files[db].IsOpen()) continue;
    ++run.IoFailures;
    whole_set = false;
    ui.Warn(std::string("Cannot create ") + run.folder.DatabaseFile(kAirportDbNames[db].file));
  }
  ui.SetBarVisible(true);

  const std::vector<AreaFiles> area_files = ListAreaFiles(run, ui, areas);
  std::size_t files_total = 0;
  for (const AreaFiles& a : area_files) files_total += a.files.size();
  ui.SetBar(0);
  std::size_t files_done = 0;
  int files_read = 0;
  std::vector<std::string> unreadable;
  ByteBuffer bytes;
  for (const AreaFiles& area : area_files) {
    const std::string& title = areas.AreaTitles[static_cast<std::size_t>(area.slot)];
    for (const std::string& file : area.files) {
      ShowReading(ui, title, file);
      // Before every file but the run's first, across areas too.
      if (files_done > 0 && !GoOn(run, ui)) return StopAfterCancel(run.log, ui);
      const std::string path = area.folder + file;
      // A listed name is spelled as it stands in the folder: no look-up of its own.
      if (ReadBglFile(run, ui, path, area.native / platform::PathFromUtf8(file), file, area.slot + 1, area.stock,
                      bytes))
        ++files_read;
      else
        unreadable.push_back(path);
      // Cancelled inside the file.
      if (!run.state.AirportInProgress) return StopAfterCancel(run.log, ui);
      ++files_done;
      ui.SetBar(BarPercent(100.0 * static_cast<double>(files_done) / static_cast<double>(files_total)));
    }
  }
  bytes = ByteBuffer();  // the largest file's room, given back to the stages after the reading
  if (!unreadable.empty()) return RefuseRun(run, ui, UnreadableFiles(unreadable));
  if (files_read == 0) return RefuseRun(run, ui, "No scenery file could be read from the scenery library");
  // A library without a single airport is a wrong or fresh simulator folder, not an empty world.
  if (t.AirportTable.empty()) return RefuseRun(run, ui, "No airport was found in the scenery library of " + run.FSPath);
  // After the last file, and after each stage's log line: a cancel counts
  // until the set is put in place.
  if (!GoOn(run, ui)) return StopAfterCancel(run.log, ui);

  AssignIls2Airport(t, dbs[kIls], ui);
  WriteLog(run.log, "AssignIls2Airport successfull");
  if (!GoOn(run, ui)) return StopAfterCancel(run.log, ui);
  RemoveIllegalState(t, ui);
  WriteLog(run.log, "RemoveIllegalState successfull");
  if (!GoOn(run, ui)) return StopAfterCancel(run.log, ui);
  Check4ILSDoubles(t, ui);
  WriteLog(run.log, "Check4ILSDoubles successfull");
  if (!GoOn(run, ui)) return StopAfterCancel(run.log, ui);
  if (!t.DoubleAirports.empty()) {
    MergeDoubleAirports(t, ui);
    WriteLog(run.log, kExclamations);
    for (const std::string& icao : t.DoubleAirports)
      WriteLog(run.log, "Double AFCAD Airport: " + std::string(Trim(icao)) + " found!!!");
    WriteLog(run.log, kExclamations);
    if (!GoOn(run, ui)) return StopAfterCancel(run.log, ui);
  }
  // The place tables are made while Airport.kvt is written.
  PlaceTablesAhead places(t);
  WriteAirports2File(t, dbs[kAirport], ui);
  WriteLog(run.log, "WriteAirports2File successfull");
  if (!GoOn(run, ui)) return StopAfterCancel(run.log, ui);
  FillRegionTable(t, dbs[kRegion], ui);
  WriteLog(run.log, "FillRegionTable successfull");
  if (!GoOn(run, ui)) return StopAfterCancel(run.log, ui);
  WriteCountryTable(t, places.Contents().country, dbs[kCountry], ui);
  WriteLog(run.log, "FillCountryTable successfull");
  if (!GoOn(run, ui)) return StopAfterCancel(run.log, ui);
  WriteStateTable(t, places.Contents().state, dbs[kState], ui);
  WriteLog(run.log, "FillStateTable successfull");
  if (!GoOn(run, ui)) return StopAfterCancel(run.log, ui);
  WriteCityTable(t, places.Contents().cities, dbs[kCity], ui);
  WriteLog(run.log, "FillCityTable successfull");
  if (!GoOn(run, ui)) return StopAfterCancel(run.log, ui);

  static constexpr AirportDb kCloseOrder[] = {kTaxi, kPoly, kMarker, kRegion, kState, kCountry, kCity, kAirport, kIls};
  for (AirportDb db : kCloseOrder) {
    if (dbs[db].IsOpen() && !dbs[db].Close()) {
      ++run.IoFailures;
      whole_set = false;
      ui.Warn("Could not write " + run.folder.DatabaseFile(kAirportDbNames[db].file));
    }
  }
  // The last moment a cancel counts: before the journal makes the set new.
  if (whole_set && !GoOn(run, ui)) return StopAfterCancel(run.log, ui);
  if (!whole_set) {
    RestoreAirportDatabases(dbs, run.paths, run.folder);
    ui.Warn("The former airport databases are kept");
  } else {
    switch (ReplaceAirportDatabases(dbs, run.paths, run.folder)) {
      case SetOutcome::Replaced:
        break;
      case SetOutcome::FormerKept:
        ++run.IoFailures;
        ui.Warn("The new airport databases could not be put in place in " + run.folder.DatabaseFolder() +
                ": the former ones are kept");
        break;
      case SetOutcome::Unfinished:
        ++run.IoFailures;
        ui.Warn("Putting the new airport databases in place in " + run.folder.DatabaseFolder() +
                " stopped midway: the next start completes it");
        break;
    }
  }
  CloseLog(run.log);
  run.state.AirportInProgress = false;
  dbs.backed_up = false;
  ui.SetStatus("Finished!");
  return RunEnd::Completed;
}

}  // namespace kvt::scenery
