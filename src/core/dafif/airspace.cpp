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
  bool has_points = false;  // type 4: its chunk's points from points_at hold the segment's
  std::size_t holder = 0;   // the record that holds its chunk's points
  std::size_t points_at = 0, points_count = 0;
  // The points of the chunk this record begins: one list for each chunk,
  // not one for each record.
  std::vector<LatLon> chunk_points;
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

// Record i of the window in the chunk that begins at `holder`.
void ParseRecord(std::vector<ParsedRecord>& window, std::size_t i, std::size_t holder) {
  ParsedRecord& r = window[i];
  std::vector<LatLon>& points = window[holder].chunk_points;
  r.type = RecordType(r.rec);
  r.has_points = false;
  if (r.type == 3) {
    r.segment = ParseSegment(r.rec);
  } else if (r.type == 4) {
    r.radius = ParseRadius(r.rec);
    // The record before, parsed already when this chunk holds it too.
    const bool before_here = i > holder;
    if (i > 0 && (before_here ? window[i - 1].type : RecordType(window[i - 1].rec)) == 3) {
      BoundarySegment segment = before_here ? window[i - 1].segment : ParseSegment(window[i - 1].rec);
      segment.Radius = r.radius;
      r.holder = holder;
      r.points_at = points.size();
      AddSegmentPoints(points, segment);
      r.points_count = points.size() - r.points_at;
      r.has_points = true;
    }
  }
}

// What the reader's turn with a record asks of the window and of the new
// file, kept while the turn runs on a side task; the run's thread makes
// the calls after the record's check points, where the turn had them.
struct ReaderCalls {
  enum class Kind : std::uint8_t { Status, Warn, Piece };
  struct Call {
    std::size_t record = 0;  // of its window
    Kind kind = Kind::Status;
    const char* fixed = nullptr;  // a status text of the program's own
    std::string text;
    RecordWriter piece;
  };
  std::vector<Call> calls;
  std::size_t record = 0;  // the record whose turn it is

  void Status(const char* fixed) { calls.push_back({record, Kind::Status, fixed, {}, {}}); }
  void Status(std::string text) { calls.push_back({record, Kind::Status, nullptr, std::move(text), {}}); }
  void Warn(std::string text) { calls.push_back({record, Kind::Warn, nullptr, std::move(text), {}}); }
  void Piece(RecordWriter& piece) {
    calls.push_back({record, Kind::Piece, nullptr, {}, std::move(piece)});
    piece = RecordWriter();
  }
};

void MakeCall(const ReaderCalls::Call& c, Progress& ui, OutFile& file) {
  switch (c.kind) {
    case ReaderCalls::Kind::Status:
      ui.SetStatus(c.fixed ? std::string_view(c.fixed) : std::string_view(c.text));
      break;
    case ReaderCalls::Kind::Warn:
      ui.Warn(c.text);
      break;
    case ReaderCalls::Kind::Piece:
      file.Write(c.piece);
      break;
  }
}

class AirspaceReader {
 public:
  explicit AirspaceReader(DafifTables& tables) : t_(tables) {
    t_.AirspaceTable.clear();
    t_.AirspacePoints.clear();
  }

  // Where the calls of the turns that follow go.
  void CallsTo(ReaderCalls& calls) { calls_ = &calls; }

  // Room for `more` headers than read so far, before their records come:
  // the table then grows in steps of its own size at least, not moving
  // its headers for each.
  void ExpectHeaders(std::size_t more) {
    std::vector<AirspaceHeader>& table = t_.AirspaceTable;
    const std::size_t needed = count_ + 1 + more;
    if (needed > table.capacity()) table.reserve(std::max(needed, 2 * table.capacity()));
  }

  // A record of type 1 to 4; `points`: the segment's outline points of a
  // type 4 record, when already worked out.
  void ProcessRecord(const ParsedRecord& r, const LatLon* points = nullptr) {
    if (r.type == 1) {
      ReadHeader1(r.rec);
    } else if (r.type == 2) {
      ReadHeader2(r.rec);
    } else if (r.type == 3) {
      segment_ = r.segment;
    } else if (r.type == 4) {
      segment_.Radius = r.radius;
      ProcessBoundarySegment(r.has_points ? points : nullptr, r.points_count);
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
    calls_->Status("Reading airspaces...             ");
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

  // `points`: the segment's `count` outline points when already worked out.
  void ProcessBoundarySegment(const LatLon* points, std::size_t count) {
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
        calls_->Warn("airspace.dat: the boundary segments of airspace \"" + ident +
                     "\" have no header record ahead of them and are left out");
        return;
      }
      if (found % 100 == 0) calls_->Status("Reading airspaces... " + std::to_string(found) + " found!");
      WritePending();  // the airspace at the old index
      index_ = found;
      AirspaceHeader& h = t_.AirspaceTable[index_];
      h.Label = (segment_.Centre.Lat != 0 && segment_.Centre.Lon != 0) ? segment_.Centre : segment_.First;
      pending_ = true;
    }
    if (!pending_) return;
    if (points)
      t_.AirspacePoints.insert(t_.AirspacePoints.end(), points, points + count);
    else
      AddSegmentPoints(t_.AirspacePoints, segment_);
  }

  // The airspaces go to the file in pieces of about this size.
  static constexpr std::size_t kPiece = 64 * 1024;

  void Flush() { calls_->Piece(out_); }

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

  ReaderCalls* calls_ = nullptr;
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
  AirspaceReader reader(run.tables);
  // The records are read a window at a time, parsed over the cores and
  // given their turns with the reader on a side task while the next window
  // is read. Here each record then takes its two check points and the calls
  // its turn made, in file order, as if read one by one; after a cancel the
  // calls of the records beyond are not made. Where a window ends says how
  // the loop of single records would have gone on.
  enum class Stop { Full, End, NoRecord, NotAirspace };
  struct Window {
    std::string bytes;
    std::vector<ParsedRecord> parsed;
    std::size_t n = 0;
    Stop stop = Stop::Full;
    ReaderCalls calls;
  };
  auto gather = [&in](Window& w) {
    w.bytes.clear();
    w.bytes.reserve(kRecordsPerWindow * kRecordLength);
    w.n = 0;
    w.stop = Stop::Full;
    while (w.n < kRecordsPerWindow) {
      // The whole airspace records already in memory, taken at once: as the
      // one-by-one steps below would take them, without a read.
      const std::size_t whole = std::min(in.held() / kRecordLength, kRecordsPerWindow - w.n);
      if (whole > 0) {
        const std::string_view held = AsText(in.Peek(whole * kRecordLength));
        std::size_t k = 0;
        for (; k < whole; ++k) {
          const double v = RecordType(held.substr(k * kRecordLength, kRecordLength));
          if (v != 1 && v != 2 && v != 3 && v != 4) break;
        }
        if (k > 0) {
          w.bytes.append(held.substr(0, k * kRecordLength));
          in.Skip(k * kRecordLength);
          w.n += k;
          continue;
        }
      }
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
      w.parsed[begin].chunk_points.clear();
      for (std::size_t i = begin; i < end; ++i) ParseRecord(w.parsed, i, begin);
    });
  };
  auto take_turns = [&reader](Window& w) {
    w.calls.calls.clear();
    reader.CallsTo(w.calls);
    for (std::size_t i = 0; i < w.n; ++i) {
      w.calls.record = i;
      const ParsedRecord& r = w.parsed[i];
      reader.ProcessRecord(r, r.has_points ? w.parsed[r.holder].chunk_points.data() + r.points_at : nullptr);
    }
  };
  // False once a cancel cleared the stage's flag.
  auto hand_on = [&](const Window& w) {
    const std::vector<ReaderCalls::Call>& calls = w.calls.calls;
    std::size_t next = 0;
    for (std::size_t i = 0; i < w.n; ++i) {
      ui.Yield();
      if (!in_progress) return false;
      ui.Yield();
      if (!in_progress) return false;
      for (; next < calls.size() && calls[next].record == i; ++next) MakeCall(calls[next], ui, run.airspace_file);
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

  // Window k is read here while window k - 1 is parsed and window k - 2
  // takes its turns, and then handed on here.
  Window windows[3];
  SideTask parsing, turns;  // joined before the windows go
  auto window = [&windows](std::size_t k) -> Window& { return windows[k % 3]; };
  std::size_t k = 0;  // the window in parse
  gather(window(0));
  parsing.Start([&w = window(0), &parse] { parse(w); });
  while (true) {
    Window& parsed = window(k);
    const bool more = parsed.stop == Stop::Full;
    if (more) gather(window(k + 1));
    parsing.Wait();
    turns.Wait();
    // The room for the window's headers is made here, between turns: a
    // table grown on a side task would hold its memory apart.
    reader.ExpectHeaders(static_cast<std::size_t>(
        std::count_if(parsed.parsed.begin(), parsed.parsed.begin() + static_cast<std::ptrdiff_t>(parsed.n),
                      [](const ParsedRecord& r) { return r.type == 1; })));
    turns.Start([&parsed, &take_turns] { take_turns(parsed); });
    if (more) parsing.Start([&w = window(k + 1), &parse] { parse(w); });
    if (k > 0 && !hand_on(window(k - 1))) return;
    if (!more) break;
    ++k;
  }
  turns.Wait();
  if (!hand_on(window(k))) return;
  if (ReadBrokenOff(run.files, ui, "airspace.dat", kLeft, in)) {
    // The former airspace.kvt stays.
    run.airspace_file.Close();
    if (opened) RemoveTemporaryFiles(run.databases.paths, run.databases.folder, {kAirspaceDatabase});
    run.airspace_untouched = true;
    ++run.databases.failures;
    return;
  }
  ReaderCalls last;
  reader.CallsTo(last);
  reader.Finish();
  for (const ReaderCalls::Call& c : last.calls) MakeCall(c, ui, run.airspace_file);
  if (opened && !FinishStageDatabase(run.databases, ui, kAirspaceDatabase, run.airspace_file))
    run.airspace_untouched = true;
  ui.SetStatus("Airspaces Finished!");
}

}  // namespace kvt::dafif
