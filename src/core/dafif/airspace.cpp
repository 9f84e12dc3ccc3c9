#include "dafif/airspace.h"

#include <algorithm>
#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "dafif/airspace_outline.h"
#include "dafif/dafif_run.h"
#include "dafif/dafif_tables.h"
#include "dafif/dat/dafif_input.h"
#include "dafif/dat/dafif_record.h"
#include "dafif/dat/record_window.h"
#include "dafif/kvt/dafif_database_names.h"
#include "geo/dafif_fields.h"
#include "geo/numeric.h"
#include "io/block_input.h"
#include "io/chunked_work.h"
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

// One record of airspace.dat with what can be read from it alone: the
// coordinates of a type 3 record, the radius of a type 4 record, and, for a
// type 4 record right after its type 3 record, the segment's outline points.
struct ParsedRecord {
  std::string_view rec;
  double type = 0;
  BoundarySegment segment;  // type 3
  float radius = 0;         // type 4
  bool has_points = false;  // type 4: points holds the segment's points
  std::vector<LatLon> points;
};

BoundarySegment ParseSegment(std::string_view rec) {
  BoundarySegment segment;
  segment.Ident = std::string(Column(rec, 8, 7));
  std::string_view shape = Column(rec, 20, 1);
  segment.Shape = shape.empty() ? ' ' : shape[0];
  segment.First = {geo::ParseDafifLat(Column(rec, 22, 9)), geo::ParseDafifLon(Column(rec, 31, 10))};
  segment.Second = {geo::ParseDafifLat(Column(rec, 41, 9)), geo::ParseDafifLon(Column(rec, 50, 10))};
  segment.Centre = {geo::ParseDafifLat(Column(rec, 60, 9)), geo::ParseDafifLon(Column(rec, 69, 10))};
  return segment;
}

float ParseRadius(std::string_view rec) { return geo::ParseImpliedDecimal(Column(rec, 39, 5)); }

// Record i of the window, its neighbour before it already read as it is.
void ParseRecord(std::vector<ParsedRecord>& window, std::size_t i) {
  ParsedRecord& r = window[i];
  r.type = RecordType(r.rec);
  r.has_points = false;
  r.points.clear();
  if (r.type == 3) {
    r.segment = ParseSegment(r.rec);
  } else if (r.type == 4) {
    r.radius = ParseRadius(r.rec);
    if (i > 0 && RecordType(window[i - 1].rec) == 3) {
      BoundarySegment segment = ParseSegment(window[i - 1].rec);
      segment.Radius = r.radius;
      AddSegmentPoints(r.points, segment);
      r.has_points = true;
    }
  }
}

class AirspaceReader {
 public:
  AirspaceReader(DafifTables& tables, OutFile& file, Progress& ui) : file_(file), ui_(ui), t_(tables) {
    t_.AirspaceTable.clear();
    t_.AirspacePoints.clear();
  }

  // A record of type 1 to 4.
  void ProcessRecord(const ParsedRecord& r) {
    if (r.type == 1) {
      ReadHeader1(r.rec);
    } else if (r.type == 2) {
      ReadHeader2(r.rec);
    } else if (r.type == 3) {
      segment_ = r.segment;
    } else if (r.type == 4) {
      segment_.Radius = r.radius;
      ProcessBoundarySegment(r.has_points ? &r.points : nullptr);
    }
  }

  // The airspace in progress when the input ends, and what waits in the buffer.
  void Finish() {
    WritePending();
    Flush();
  }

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

  // `points`: the segment's outline points when already worked out.
  void ProcessBoundarySegment(const std::vector<LatLon>* points) {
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
    if (!pending_) return;
    if (points)
      t_.AirspacePoints.insert(t_.AirspacePoints.end(), points->begin(), points->end());
    else
      AddSegmentPoints(t_.AirspacePoints, segment_);
  }

  // The airspaces go to the file in pieces of about this size.
  static constexpr std::size_t kPiece = 64 * 1024;

  void Flush() {
    file_.Write(out_);
    out_.clear();
  }

  // The collected airspace: its header with the point count, then its points.
  void WritePending() {
    if (pending_) {
      AirspaceHeader& h = t_.AirspaceTable[index_];
      auto n = static_cast<std::uint16_t>(t_.AirspacePoints.size() - 1);
      h.PointCount = static_cast<std::int16_t>(n);
      WriteAirspaceHeader(out_, h);
      for (const LatLon& p : t_.AirspacePoints) WriteAirspacePoint(out_, p);
      if (out_.size() >= kPiece) Flush();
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
  // The records are read a window at a time and parsed over the cores,
  // the next window while the last takes its turn: each record takes its
  // two check points and its turn with the reader in file order, as if read
  // one by one. Where a window ends says how the loop of single records
  // would have gone on.
  enum class Stop { Full, End, NoRecord, NotAirspace };
  struct Window {
    std::string bytes;
    std::vector<ParsedRecord> parsed;
    std::size_t n = 0;
    Stop stop = Stop::Full;
  };
  auto gather = [&in](Window& w) {
    w.bytes.clear();
    w.bytes.reserve(kRecordsPerWindow * kRecordLength);
    w.n = 0;
    w.stop = Stop::Full;
    while (w.n < kRecordsPerWindow) {
      if (in.left() == 0) {
        w.stop = Stop::End;
        break;
      }
      if (in.left() < 2) {  // a lone last byte is no record type
        w.stop = Stop::NoRecord;
        break;
      }
      const std::string_view rec = AsText(in.Peek(kRecordLength));
      if (in.failed()) {
        w.stop = Stop::NoRecord;
        break;
      }
      const double v = RecordType(rec);
      // Another type, or a last, incomplete record.
      if ((v != 1 && v != 2 && v != 3 && v != 4) || rec.size() < kRecordLength) {
        w.stop = Stop::NotAirspace;
        break;
      }
      in.Skip(kRecordLength);
      w.bytes.append(rec);
      ++w.n;
    }
    if (w.parsed.size() < w.n) w.parsed.resize(w.n);
    for (std::size_t i = 0; i < w.n; ++i)
      w.parsed[i].rec = std::string_view(w.bytes).substr(i * kRecordLength, kRecordLength);
  };
  ChunkPool pool;  // goes after the parsing that uses it
  auto parse = [&pool](Window& w) {
    pool.ForEachChunk(w.n, kRecordsPerChunk, [&w](std::size_t begin, std::size_t end) {
      for (std::size_t i = begin; i < end; ++i) ParseRecord(w.parsed, i);
    });
  };
  // False once a cancel cleared the stage's flag.
  auto hand_on = [&](const Window& w) {
    for (std::size_t i = 0; i < w.n; ++i) {
      ui.Yield();
      if (!in_progress) return false;
      ui.Yield();
      if (!in_progress) return false;
      reader.ProcessRecord(w.parsed[i]);
    }
    if (w.stop == Stop::NoRecord || w.stop == Stop::NotAirspace) {
      ui.Yield();
      if (!in_progress) return false;
    }
    if (w.stop == Stop::NotAirspace) {
      ui.Yield();
      if (!in_progress) return false;
    }
    return true;
  };

  Window windows[2];
  SideTask parsing;  // joined before the windows go
  std::size_t at = 0;
  gather(windows[at]);
  parsing.Start([&w = windows[at], &parse] { parse(w); });
  while (true) {
    Window& w = windows[at];
    Window& next = windows[1 - at];
    const bool more = w.stop == Stop::Full;
    if (more) gather(next);
    parsing.Wait();
    if (more) parsing.Start([&next, &parse] { parse(next); });
    if (!hand_on(w)) return;
    if (!more) break;
    at = 1 - at;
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
