#include "scenery/kvt/marker_taxi_poly_records.h"

#include "scenery/kvt/airport_databases.h"

namespace kvt::scenery {

void WriteMarkerRecord(RecordWriter& w, const MarkerRecord& r) {
  w.Text(r.Kind, 2);
  w.F32(r.Lat);
  w.F32(r.Lon);
  w.I32(r.Elevation);
}

void WriteTaxiRecord(RecordWriter& w, const TaxiPathEntry& r) {
  w.F32(r.StartLat);
  w.F32(r.StartLon);
  w.F32(r.EndLat);
  w.F32(r.EndLon);
  w.Text(r.Name, 8);
  w.U8(r.NameIndex);
  w.U8(r.PathType);
}

void WritePolyRecord(RecordWriter& w, const PolyRecord& r) {
  w.Text(r.Kind, 1);
  w.I32(r.Number);
  w.F32(r.Lat);
  w.F32(r.Lon);
  w.I16(r.Zero);
  w.Text(r.Tag, 1);
}

void AppendMarker(AirportDatabases& dbs, RecordWriter& w, const MarkerRecord& r) {
  w.clear();
  WriteMarkerRecord(w, r);
  dbs[kMarker].Write(w);
  ++dbs.MarkerCount;
}

void AppendTaxiPath(AirportDatabases& dbs, RecordWriter& w, const TaxiPathEntry& r) {
  w.clear();
  WriteTaxiRecord(w, r);
  dbs[kTaxi].Write(w);
  ++dbs.TaxiCount;
}

void AppendPolyVertex(AirportDatabases& dbs, RecordWriter& w, const PolyRecord& r) {
  w.clear();
  WritePolyRecord(w, r);
  dbs[kPoly].Write(w);
  ++dbs.PolyCount;
}

}  // namespace kvt::scenery
