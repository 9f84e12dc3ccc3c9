#include "dafif/kvt/route_graph.h"

#include "dafif/dafif_tables.h"
#include "dafif/kvt/dafif_database_names.h"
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
  // tables it comes from.
  constexpr std::size_t kPiece = 64 * 1024;
  RecordWriter w;
  w.Reserve(kPiece + kRouteNodeRecordSize + 2 * kMaxLinksPerLevel * kRouteLinkRecordSize);
  for (const AirwayPointEntry& p : t.AirwayPointTable) {
    RouteNodeRecord node = MakeRouteNodeRecord(p);
    WriteRouteNodeRecord(w, node);
    // The counts were taken from these lists: the records that follow agree.
    for (std::size_t i = 0; i < node.LowCount; ++i) WriteRouteLinkRecord(w, p.LowLinks[i]);
    for (std::size_t i = 0; i < node.HighCount; ++i) WriteRouteLinkRecord(w, p.HighLinks[i]);
    if (w.size() >= kPiece) {
      db.Write(0, w);
      w.clear();
    }
  }
  db.Write(0, w);
  ui.SetStatus("Record: " + std::to_string(t.AirwayPointTable.size()) + "   Done!");
  db.Finish();
}

}  // namespace kvt::dafif
