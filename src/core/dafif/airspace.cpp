#include "dafif/airspace.h"

#include <algorithm>
#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "dafif/airspace_outline.h"
#include "dafif/dafif_run.h"
#include "dafif/dafif_tables.h"
#include "dafif/dat/dafif_input.h"
#include "dafif/dat/dafif_record.h"
#include "dafif/kvt/dafif_database_names.h"
#include "geo/dafif_fields.h"
#include "geo/numeric.h"
#include "io/block_input.h"
#include "io/database_file.h"
#include "io/database_swap.h"
#include "io/out_file.h"
#include "io/progress.h"
#include "io/record_writer.h"
#include "io/text.h"

namespace kvt::dafif {

namespace {

std::string Trimmed(std::string_view field) { return std::string(Trim(field)); }
std::string FirstSix(std::string_view field) { return std::string(Trim(field).substr(0, 6)); }

class AirspaceReader {
 public:
  AirspaceReader(DafifTables& tables, OutFile& file, Progress& ui) : file_(file), ui_(ui), t_(tables) {
    t_.AirspaceTable.clear();
    t_.AirspacePoints.clear();
  }

  // False when reading stops (a record type other than 1 to 4).
  bool ProcessRecord(std::string_view rec) {
    double type = RecordType(rec);
    if (type == 1) {
      ReadHeader1(rec);
    } else if (type == 2) {
      ReadHeader2(rec);
    } else if (type == 3) {
      ReadSegment(rec);
    } else if (type == 4) {
      segment_.Radius = geo::ParseImpliedDecimal(Column(rec, 39, 5));
      ProcessBoundarySegment();
    } else {
      return false;
    }
    return true;
  }

  // The airspace in progress when the input ends.
  void Finish() { WritePending(); }

 private:
  AirspaceHeader& HeaderAtCount() {
    if (t_.AirspaceTable.size() <= count_) t_.AirspaceTable.resize(count_ + 1);
    return t_.AirspaceTable[count_];
  }

  void ReadHeader1(std::string_view rec) {
    AirspaceHeader& h = HeaderAtCount();
    if (h.Ident) Unindex(*h.Ident, static_cast<std::int32_t>(count_));
    h.TextA = Trimmed(Column(rec, 4, 4));
    h.Ident = Trimmed(Column(rec, 8, 7));
    h.Number = FieldInt16(Column(rec, 15, 2));
    h.TextB = Trimmed(Column(rec, 17, 38));
    h.TextC = Trimmed(Column(rec, 55, 38));
    h.TextD = FirstSix(Column(rec, 119, 9));
    h.TextE = std::string(Column(rec, 128, 1));
    h.Label = {};
    h.PointCount = 0;
    by_ident_[*h.Ident].push_back(static_cast<std::int32_t>(count_));
  }

  void ReadHeader2(std::string_view rec) {
    AirspaceHeader& h = HeaderAtCount();
    h.TextF = FirstSix(Column(rec, 15, 9));
    h.TextG = std::string(Column(rec, 24, 1));
    h.TextH = Trimmed(Column(rec, 25, 10));
    h.TextI = Trimmed(Column(rec, 35, 9));
    ui_.SetStatus("Reading airspaces...             ");
    ++count_;
  }

  void ReadSegment(std::string_view rec) {
    segment_.Ident = std::string(Column(rec, 8, 7));
    std::string_view shape = Column(rec, 20, 1);
    segment_.Shape = shape.empty() ? ' ' : shape[0];
    segment_.First = {geo::ParseDafifLat(Column(rec, 22, 9)), geo::ParseDafifLon(Column(rec, 31, 10))};
    segment_.Second = {geo::ParseDafifLat(Column(rec, 41, 9)), geo::ParseDafifLon(Column(rec, 50, 10))};
    segment_.Centre = {geo::ParseDafifLat(Column(rec, 60, 9)), geo::ParseDafifLon(Column(rec, 69, 10))};
  }

  void Unindex(const std::string& ident, std::int32_t pos) {
    auto it = by_ident_.find(ident);
    if (it != by_ident_.end() && !it->second.empty() && it->second.back() == pos) it->second.pop_back();
  }

  // First header at or after `from` whose identifier is `ident`, or -1.
  std::int32_t FindHeader(const std::string& ident, std::int32_t from) const {
    auto it = by_ident_.find(ident);
    if (it == by_ident_.end()) return -1;
    auto p = std::lower_bound(it->second.begin(), it->second.end(), from);
    return p == it->second.end() ? -1 : *p;
  }

  void ProcessBoundarySegment() {
    std::string ident = Trimmed(segment_.Ident);
    bool first = first_segment_;
    first_segment_ = false;
    if (!dropped_.empty() && dropped_.count(ident)) {
      previous_ = ident;
      WritePending();
      return;
    }
    if (first || ident != previous_) {
      previous_ = ident;
      std::int32_t found = FindHeader(ident, index_ + 1);
      // No header ahead carries the identifier: its segments are left out and
      // the next search starts after the last header found.
      if (found < 0) {
        WritePending();
        dropped_.insert(ident);
        ui_.Warn("airspace.dat: the boundary segments of airspace \"" + ident +
                 "\" have no header record ahead of them and are left out");
        return;
      }
      if (found % 100 == 0) ui_.SetStatus("Reading airspaces... " + std::to_string(found) + " found!");
      WritePending();  // the airspace at the old index
      index_ = found;
      AirspaceHeader& h = t_.AirspaceTable[index_];
      h.Label = (segment_.Centre.Lat != 0 && segment_.Centre.Lon != 0) ? segment_.Centre : segment_.First;
      pending_ = true;
    }
    if (pending_) AddSegmentPoints(t_.AirspacePoints, segment_);
  }

  // The collected airspace: its header with the point count, then its points.
  void WritePending() {
    if (pending_) {
      AirspaceHeader& h = t_.AirspaceTable[index_];
      auto n = static_cast<std::uint16_t>(t_.AirspacePoints.size() - 1);
      h.PointCount = static_cast<std::int16_t>(n);
      out_.clear();
      WriteAirspaceHeader(out_, h);
      for (const LatLon& p : t_.AirspacePoints) WriteAirspacePoint(out_, p);
      file_.Write(out_);
      pending_ = false;
    }
    t_.AirspacePoints.clear();
  }

  OutFile& file_;
  Progress& ui_;
  DafifTables& t_;
  std::size_t count_ = 0;    // headers read
  std::int32_t index_ = -1;  // header of the airspace in progress
  std::string previous_;     // trimmed identifier of the previous segment
  bool first_segment_ = true;
  bool pending_ = false;  // the header at index_ waits for its points to be written
  BoundarySegment segment_;
  std::unordered_map<std::string, std::vector<std::int32_t>> by_ident_;  // ascending positions
  std::unordered_set<std::string> dropped_;
  RecordWriter out_;
};

}  // namespace

void WriteAirspaceHeader(RecordWriter& w, const AirspaceHeader& h) {
  WriteRecord<kAirspaceHeaderLayout>(w, h.Number, h.Ident, h.TextA, h.TextB, h.TextC, h.TextD, h.TextF, h.TextE,
                                     h.TextG, h.TextH, h.TextI, h.Label.Lat, h.Label.Lon, h.PointCount);
}

void WriteAirspacePoint(RecordWriter& w, const LatLon& p) { WriteRecord<kAirspacePointLayout>(w, p.Lat, p.Lon); }

void CreateAirspaceFile(const DafifRun& run) {
  constexpr const char* kLeft = "airspace.kvt is left as it is";
  Progress& ui = run.ui;
  BlockInput in(run.tables.BlockStorage);
  const bool read = OpenDafifInput(run.files, ui, "airspace.dat", kLeft, in);
  run.airspace_untouched = !read;
  if (!read) {
    ++run.databases.failures;
    return;
  }
  // Writing goes on when the file cannot be created: the records are read all the same.
  const bool opened = OpenStageDatabase(run.databases, ui, kAirspaceDatabase, run.airspace_file);
  run.airspace_untouched = !opened;

  const bool& in_progress = run.flags.AirspaceInProgress;
  AirspaceReader reader(run.tables, run.airspace_file, ui);
  while (in.left() > 0) {
    ui.Yield();
    if (!in_progress) return;
    if (in.left() < 2) break;  // a lone last byte is no record type
    const std::string_view rec = AsText(in.Peek(kRecordLength));
    if (in.failed()) break;
    ui.Yield();
    if (!in_progress) return;
    double v = RecordType(rec);
    if (v != 1 && v != 2 && v != 3 && v != 4) break;
    if (rec.size() < kRecordLength) break;  // a last, incomplete record
    in.Skip(kRecordLength);
    if (!reader.ProcessRecord(rec)) break;
  }
  if (ReadBrokenOff(run.files, ui, "airspace.dat", kLeft, in)) {
    // The former airspace.kvt stays.
    run.airspace_file.Close();
    if (opened) RemoveTemporaryFiles(run.databases.paths, run.databases.folder, {kAirspaceDatabase});
    run.airspace_untouched = true;
    ++run.databases.failures;
    return;
  }
  reader.Finish();
  if (opened && !FinishStageDatabase(run.databases, ui, kAirspaceDatabase, run.airspace_file))
    run.airspace_untouched = true;
  ui.SetStatus("Airspaces Finished!");
}

}  // namespace kvt::dafif
