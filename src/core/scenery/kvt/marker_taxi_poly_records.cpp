#include "scenery/kvt/marker_taxi_poly_records.h"

#include "scenery/kvt/airport_databases.h"

namespace kvt::scenery {

void WriteMarkerRecord(RecordWriter& w, const MarkerRecord& r) {
  WriteRecord<kMarkerLayout>(w, r.Kind, r.Lat, r.Lon, r.Elevation);
}

void WriteTaxiRecord(RecordWriter& w, const TaxiPathEntry& r) {
  WriteRecord<kTaxiLayout>(w, r.StartLat, r.StartLon, r.EndLat, r.EndLon, r.Name, r.NameIndex, r.PathType);
}

void WritePolyRecord(RecordWriter& w, const PolyRecord& r) {
  WriteRecord<kPolyLayout>(w, r.Kind, r.Number, r.Lat, r.Lon, r.Zero, r.Tag);
}

void AppendMarker(AirportDatabases& dbs, RecordWriter& w, const MarkerRecord& r) {
  w.clear();
  WriteMarkerRecord(w, r);
  dbs[kMarker].Write(w);
  ++dbs.marker_count;
}

void AppendTaxiPath(AirportDatabases& dbs, RecordWriter& w, const TaxiPathEntry& r) {
  w.clear();
  WriteTaxiRecord(w, r);
  dbs[kTaxi].Write(w);
  ++dbs.taxi_count;
}

void AppendPolyVertex(AirportDatabases& dbs, RecordWriter& w, const PolyRecord& r) {
  w.clear();
  WritePolyRecord(w, r);
  dbs[kPoly].Write(w);
  ++dbs.poly_count;
}

}  // namespace kvt::scenery
