#include "dafif/kvt/route_graph.h"

#include "dafif/dafif_tables.h"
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
  w.I32(r.Number);
  w.Text(r.Country, 2);
  w.Text(r.Ident, 5);
  w.Text(r.Name, 25);
  w.F32(r.NavFreq);
  w.F32(r.Lat);
  w.F32(r.Lon);
  w.F32(r.MagVar);
  w.U8(r.LowCount);
  w.U8(r.HighCount);
  w.Text(r.LinkMarker, 1);
  w.Text(r.Level, 1);
}

void WriteRouteLinkRecord(RecordWriter& w, const AirwayLink& l) {
  w.I32(l.ToNumber);
  w.Text(l.Airway, 8);
  w.F32(l.Distance);
  w.Text(l.SegText2, 5);
  w.Text(l.SegText1, 5);
}

void MakeDijkstraFile(const DafifTables& t, const DatabaseOutput& databases, Progress& ui) {
  if (!t.NavaidFileRead || !t.IntersectionFileRead || !t.AirwayFileRead) {
    ++databases.failures;
    return;
  }

  DatabaseReplacement db(databases, ui, {"dijinter.kvt"});
  if (!db.Open()) return;
  RecordWriter w;
  std::size_t size = t.AirwayPointTable.size() * kRouteNodeRecordSize;
  for (const AirwayPointEntry& p : t.AirwayPointTable)
    size += (p.LowLinks.size() + p.HighLinks.size()) * kRouteLinkRecordSize;
  w.Reserve(size);
  for (const AirwayPointEntry& p : t.AirwayPointTable) {
    RouteNodeRecord node = MakeRouteNodeRecord(p);
    WriteRouteNodeRecord(w, node);
    // The counts were taken from these lists: the records that follow agree.
    for (std::size_t i = 0; i < node.LowCount; ++i) WriteRouteLinkRecord(w, p.LowLinks[i]);
    for (std::size_t i = 0; i < node.HighCount; ++i) WriteRouteLinkRecord(w, p.HighLinks[i]);
  }
  db.Write(0, w);
  ui.SetStatus("Record: " + std::to_string(t.AirwayPointTable.size()) + "   Done!");
  db.Finish();
}

}  // namespace kvt::dafif
