#include "dafif/kvt/route_graph.h"

#include <algorithm>
#include <vector>

#include "dafif/dafif_tables.h"
#include "dafif/kvt/dafif_database_names.h"
#include "io/chunked_work.h"
#include "io/database_file.h"
#include "io/progress.h"
#include "io/record_writer.h"

namespace kvt::dafif {

RouteNodeRecord MakeRouteNodeRecord(const AirwayPointEntry& p) {
  RouteNodeRecord r;
  r.Number = p.Number;
  r.Country = p.Country;
  r.Ident = p.Ident;
  r.Name = p.Name;
  r.NavFreq = p.NavFreq;
  r.Lat = p.Lat;
  r.Lon = p.Lon;
  r.MagVar = p.MagVar;
  r.LowCount = p.LowCount();
  r.HighCount = p.HighCount();
  // A point that only ends segments has no link: its counts say so, and the
  // marker is a blank.
  r.LinkMarker = " ";
  if (r.LowCount > 0) r.LinkMarker = "V";
  if (r.HighCount > 0) r.LinkMarker = "J";
  if (r.LowCount > 0 && r.HighCount > 0) r.LinkMarker = "X";
  r.Level = p.Level;
  return r;
}

void WriteRouteNodeRecord(RecordWriter& w, const RouteNodeRecord& r) {
  WriteRecord<kRouteNodeLayout>(w, r.Number, r.Country, r.Ident, r.Name, r.NavFreq, r.Lat, r.Lon, r.MagVar, r.LowCount,
                                r.HighCount, r.LinkMarker, r.Level);
}

void WriteRouteLinkRecord(RecordWriter& w, const AirwayLink& l) {
  WriteRecord<kRouteLinkLayout>(w, l.ToNumber, l.Airway, l.Distance, l.SegText2, l.SegText1);
}

void MakeDijkstraFile(const DafifTables& t, const DatabaseOutput& databases, Progress& ui) {
  if (!t.NavaidFileRead || !t.IntersectionFileRead || !t.AirwayFileRead) {
    ++databases.failures;
    return;
  }

  DatabaseReplacement db(databases, ui, {kRouteGraphDatabase});
  if (!db.Open()) return;
  // Written in pieces of a bounded buffer, not as one image beside the
  // tables it comes from: a piece ends with the point that takes it to
  // kPiece bytes, and the last holds the rest (empty or not). The pieces of
  // a batch are built over the cores, then written in order.
  constexpr std::size_t kPiece = 64 * 1024;
  constexpr std::size_t kPiecesPerBatch = 32;
  const std::vector<AirwayPointEntry>& points = t.AirwayPointTable;
  std::vector<std::size_t> piece_ends;  // one past each piece's last point
  std::size_t bytes = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const AirwayPointEntry& p = points[i];
    bytes += kRouteNodeRecordSize + (std::size_t{p.LowCount()} + p.HighCount()) * kRouteLinkRecordSize;
    if (bytes >= kPiece) {
      piece_ends.push_back(i + 1);
      bytes = 0;
    }
  }
  piece_ends.push_back(points.size());
  // Their room is taken here, on the run's thread: memory a worker takes
  // would stay in an allocator arena of its own after the run.
  std::vector<RecordWriter> pieces(std::min(kPiecesPerBatch, piece_ends.size()));
  for (RecordWriter& w : pieces)
    w.Reserve(kPiece + kRouteNodeRecordSize + 2 * kMaxLinksPerLevel * kRouteLinkRecordSize);
  ChunkPool pool;
  for (std::size_t first = 0; first < piece_ends.size(); first += kPiecesPerBatch) {
    const std::size_t count = std::min(kPiecesPerBatch, piece_ends.size() - first);
    pool.ForEachChunk(count, 1, [&](std::size_t begin, std::size_t end) {
      for (std::size_t k = begin; k < end; ++k) {
        RecordWriter& w = pieces[k];
        w.clear();
        const std::size_t piece = first + k;
        for (std::size_t i = piece == 0 ? 0 : piece_ends[piece - 1]; i < piece_ends[piece]; ++i) {
          const AirwayPointEntry& p = points[i];
          RouteNodeRecord node = MakeRouteNodeRecord(p);
          WriteRouteNodeRecord(w, node);
          // The counts were taken from these lists: the records that follow agree.
          for (std::size_t l = 0; l < node.LowCount; ++l) WriteRouteLinkRecord(w, p.LowLinks[l]);
          for (std::size_t l = 0; l < node.HighCount; ++l) WriteRouteLinkRecord(w, p.HighLinks[l]);
        }
      }
    });
    for (std::size_t k = 0; k < count; ++k) db.Write(0, pieces[k]);
  }
  ui.SetStatus("Record: " + std::to_string(t.AirwayPointTable.size()) + "   Done!");
  db.Finish();
}

}  // namespace kvt::dafif
