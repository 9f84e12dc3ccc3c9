#include "xplane/xplane_update.h"

#include <string>
#include <vector>

#include "dafif/dafif_run.h"
#include "dafif/dafif_tables.h"
#include "dafif/dat/airway.h"
#include "dafif/dat/dafif_input.h"
#include "dafif/kvt/dafif_database_names.h"
#include "dafif/kvt/database_groups.h"
#include "dafif/kvt/draw_airways.h"
#include "dafif/kvt/fix_file.h"
#include "dafif/kvt/route_graph.h"
#include "dafif/kvt/vor_ndb.h"
#include "dafif/msa.h"
#include "io/chunked_work.h"
#include "io/database_group.h"
#include "io/path_layer.h"
#include "io/progress.h"
#include "io/read_check_points.h"
#include "io/record_writer.h"
#include "io/run_log.h"
#include "xplane/xp_files.h"
#include "xplane/xp_readers.h"
#include "xplane/xp_tables.h"
#include "xplane/xp_text.h"

namespace kvt::xplane {

namespace {

std::string NameIn(const std::string& path) {
  const std::size_t at = path.find_last_of("/\\");
  return at == std::string::npos ? path : path.substr(at + 1);
}

std::string Expected(XpKind kind) {
  std::string list;
  for (std::string_view n : NamesOf(kind)) list += (list.empty() ? "" : " or ") + std::string(n);
  return list;
}

class Run {
 public:
  explicit Run(const XPlaneRun& r) : r_(r), t_(r.tables), ui_(r.ui), f_(r.flags) {}

  RunEnd Go() {
    ui_.SetBarVisible(true);
    OpenLogFile(r_.log, r_.files.paths, r_.files.folder.File(kXPlaneLogName));
    f_.AirwayGroupInProgress = true;
    const bool& reading = f_.AirwayGroupInProgress;

    std::string paths[4];
    for (XpKind k : {XpKind::Navaids, XpKind::Fixes, XpKind::Airways, XpKind::Msa}) {
      std::string& p = paths[static_cast<int>(k)];
      p = FindXpFile(r_.files.paths, r_.folder, k);
      if (p.empty() && k != XpKind::Msa)
        return Refuse(r_.folder + ": no " + std::string(WhatOf(k)) + " (" + Expected(k) + ", also as .gz)");
    }
    if (!dafif::ReadMagVarGrid(t_.MagVar, r_.files, ui_, "the X-Plane update changes nothing"))
      return Refuse(r_.files.folder.File("magvar.swf") + " cannot be read");

    data_.nav_name = NameIn(paths[0]);
    data_.fix_name = NameIn(paths[1]);
    data_.awy_name = NameIn(paths[2]);
    data_.msa_name = NameIn(paths[3]);
    data_.msa_file = !paths[3].empty();
    if (!Read(paths[0], "Reading X-Plane Navaid File...", "ReadXPlaneNavaids",
              [&](auto text, auto& w, auto& cp) { return ReadXpNavaids(text, data_.navaids, w, cp); }))
      return end_;
    ui_.SetBar(10);
    if (!Read(paths[1], "Reading X-Plane Fix File...", "ReadXPlaneFixes",
              [&](auto text, auto& w, auto& cp) { return ReadXpFixes(text, data_.fixes, w, cp); }))
      return end_;
    ui_.SetBar(20);
    if (!Read(paths[2], "Reading X-Plane Airway File...", "ReadXPlaneAirways",
              [&](auto text, auto& w, auto& cp) { return ReadXpAirways(text, data_.segments, w, cp); }))
      return end_;
    ui_.SetBar(30);
    if (data_.msa_file && !Read(paths[3], "Reading X-Plane MSA File...", "ReadXPlaneMsa",
                                [&](auto text, auto& w, auto& cp) { return ReadXpMsas(text, data_.msas, w, cp); }))
      return end_;

    // From here on the databases are written, group after group.
    DatabaseOutput out = r_.databases;
    out.go_on = [this] {
      ui_.Yield();
      return f_.Any();
    };
    // The folder's sync after each database put in place, or each group's
    // journal gone, is one for all at the end.
    FolderSyncAtEnd folder_sync(out, ui_);
    out.folder_sync = &folder_sync;
    std::vector<std::size_t> kept;
    if (!Stage([&] { FillNavaidTable(data_.navaids, t_, kept); }, "FillNavaidTable", reading)) return Stopped();
    ui_.SetBar(40);

    if (data_.msa_file) {
      f_.MsaInProgress = true;
      if (!Stage([&] { WriteMsa(out); }, "MakeMSAFile", f_.MsaInProgress, false)) return Stopped();
    }
    ui_.SetBar(50);

    const bool& airways = f_.AirwayGroupInProgress;
    XpPoints points;
    if (!Stage(
            [&] {
              FillPointTables(data_, kept, t_, points, ui_, &pool_);
              // In the tables now.
              std::vector<XpAirwaySegment>().swap(data_.segments);
            },
            "AssignXPlaneAirways", airways))
      return Stopped();
    // The update's own separation: the points go to the airway point and
    // fix tables directly, without the whole intersection table between.
    if (!Stage([&] { SeparateXpPoints(points, t_, ui_, &pool_); }, "SeparateIntersectionFromFixes", airways))
      return Stopped();
    if (!Stage([&] { dafif::AssignAirways2Intersections(t_, ui_); }, "AssignAirways2Intersections", airways))
      return Stopped();
    {
      DatabaseGroup airway_set(out, ui_, "airway", dafif::AirwayDatabaseSet());
      if (!Stage([&] { dafif::MakeDijkstraFile(t_, airway_set.Output(), ui_); }, "MakeDijkstraFile", airways, false))
        return Stopped();
      if (!Stage(
              [&] {
                // fixes.kvt from the points: no fix table beside them.
                dafif::MakeFixFile(
                    t_, points.fix_tags.size(),
                    [&](std::size_t i) { return XpPointEntry(points, t_, points.fix_tags[i]); }, pool_,
                    airway_set.Output(), ui_);
                points = XpPoints();  // its last reader
              },
              "MakeFixFile", airways, false))
        return Stopped();
      if (!Stage([&] { dafif::GetDrawAirways(t_, airway_set.Output(), ui_); }, "GetDrawAirways", airways, false))
        return Stopped();
      airway_set.Finish();
    }
    ui_.SetBar(75);

    f_.VorNdbGroupInProgress = true;
    {
      DatabaseGroup vor_ndb_set(out, ui_, "VOR and NDB", dafif::VorNdbDatabaseSet());
      if (!Stage([&] { dafif::WriteVorNdbFiles(t_, vor_ndb_set.Output(), ui_); }, "WriteVorNdbFiles",
                 f_.VorNdbGroupInProgress, false))
        return Stopped();
      vor_ndb_set.Finish();
    }
    ui_.SetBar(100);

    ui_.SetStatus("Update of Files from X-Plane done!");
    End();
    return RunEnd::Completed;
  }

 private:
  // A stage, then (when `check`) a check point of the run; false once the
  // flag was cleared. Its log line after it.
  template <class Body>
  bool Stage(Body body, const char* name, const bool& flag, bool check = true) {
    body();
    if (check) ui_.Yield();
    if (!flag) return false;
    WriteLog(r_.log, std::string(name) + " successfull");
    return true;
  }

  // A file parsed as it is read. A fault anywhere in it refuses the run as
  // a fault found before the parse would: the warnings of its lines are
  // held until the whole file was read.
  template <class Reader>
  bool Read(const std::string& path, const char* status, const char* name, Reader reader) {
    ui_.SetStatus(status);
    XpFileSource source(r_.files.paths, path);
    if (!source.error().empty()) {
      end_ = Refuse(path + " " + source.error());
      return false;
    }
    LineWarnings warnings(ui_, NameIn(path));
    warnings.Hold();
    ReadCheckPoints check_points(ui_, &f_.AirwayGroupInProgress);
    const XpReadEnd e = reader(XpInput(source, &pool_), warnings, check_points);
    if (!e.stopped) source.ReadToEnd();
    if (!source.error().empty() && !e.stopped) {
      end_ = Refuse(path + " " + source.error());
      return false;
    }
    return Ended(e, path, name, warnings);
  }

  bool Ended(const XpReadEnd& e, const std::string& path, const char* name, LineWarnings& warnings) {
    warnings.Release();
    if (e.stopped) {
      end_ = Stopped();
      return false;
    }
    if (!e.refusal.empty()) {
      end_ = Refuse(path + " " + e.refusal);
      return false;
    }
    warnings.Finish();
    if (!Stage([] {}, name, f_.AirwayGroupInProgress)) {
      end_ = Stopped();
      return false;
    }
    return true;
  }

  void WriteMsa(const DatabaseOutput& out) {
    FillMsaTable(data_, t_, t_.MsaTable, ui_);
    DatabaseReplacement db(out, ui_, {dafif::kMsaDatabase});
    if (!db.Open()) return;
    ui_.SetStatus("Writing MSA File....");
    RecordWriter w;
    for (const dafif::MsaEntry& e : t_.MsaTable) dafif::WriteMsaRecord(w, e);
    db.Write(0, w);
    if (db.Finish()) ui_.SetStatus("Done!");
  }

  RunEnd Refuse(const std::string& why) {
    r_.refusal = why;
    ui_.Warn(why + ": the databases are left as they were");
    WriteLog(r_.log, "Refused: " + why);
    ui_.SetStatus(" ");
    End();
    return RunEnd::Refused;
  }
  RunEnd Stopped() {
    ui_.SetStatus(" ");
    End();
    return RunEnd::Cancelled;
  }
  void End() {
    CloseLog(r_.log);
    f_.MsaInProgress = f_.AirwayGroupInProgress = f_.VorNdbGroupInProgress = false;
  }

  const XPlaneRun& r_;
  dafif::DafifTables& t_;
  Progress& ui_;
  dafif::DafifStageFlags& f_;
  XpData data_;
  RunEnd end_ = RunEnd::Completed;
  // The files' lines parsed on it, one file after another, then the point
  // tables built: its threads started once for all.
  ChunkPool pool_;
};

}  // namespace

RunEnd UpdateFromXPlane(const XPlaneRun& run) { return Run(run).Go(); }

}  // namespace kvt::xplane
