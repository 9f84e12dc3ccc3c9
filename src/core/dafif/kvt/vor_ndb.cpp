#include "dafif/kvt/vor_ndb.h"

#include "dafif/dafif_tables.h"
#include "dafif/dat/dafif_record.h"
#include "geo/numeric.h"
#include "io/database_file.h"
#include "io/progress.h"
#include "io/record_writer.h"

namespace kvt::dafif {

namespace {

void SetHead(NavaidRecordHead& r, const NavaidEntry& e) {
  r.Ident = e.Ident;
  r.Name = e.Name;
  r.Lat = e.Lat;
  r.Lon = e.Lon;
  r.Freq = e.Freq;
  r.MagVar = e.MagVar;
  r.Elevation = e.Elevation;
}

void WriteHead(RecordWriter& w, const NavaidRecordHead& r) {
  w.Text(r.Ident, 10);
  w.Text(r.Name, 20);
  w.F32(r.Lat);
  w.F32(r.Lon);
  w.F32(r.Freq);
  w.F32(r.MagVar);
  w.I32(r.Elevation);
}

}  // namespace

VorRecord MakeVorRecord(const NavaidEntry& e) {
  VorRecord r;
  SetHead(r, e);
  r.TypeCode = FieldInt16(e.Type);
  return r;
}

NdbRecord MakeNdbRecord(const NavaidEntry& e) {
  NdbRecord r;
  SetHead(r, e);
  r.Type = e.Type;
  return r;
}

void WriteVorRecord(RecordWriter& w, const VorRecord& r) {
  WriteHead(w, r);
  w.I16(r.TypeCode);
  w.I16(r.Spare1);
  w.I16(r.Spare2);
}

void WriteNdbRecord(RecordWriter& w, const NdbRecord& r) {
  WriteHead(w, r);
  w.Text(r.Type, 3);
}

NavaidFile FileForType(const std::string& type) {
  double v = geo::NumericValue(type);
  if (v == 3 || v == 9) return NavaidFile::None;
  if (v == 5 || v == 7) return NavaidFile::Ndb;
  return NavaidFile::Vor;
}

void WriteVorNdbFiles(const DafifTables& t, const DatabaseOutput& databases, Progress& ui) {
  if (!t.NavaidFileRead) {
    ++databases.failures;
    return;
  }

  enum { kVor, kNdb };
  DatabaseReplacement db(databases, ui, {"vor.kvt", "ndb.kvt"});
  if (!db.Open()) return;

  RecordWriter vor_rec, ndb_rec;
  for (const NavaidEntry& e : t.Navaids) {
    switch (FileForType(e.Type)) {
      case NavaidFile::Vor:
        WriteVorRecord(vor_rec, MakeVorRecord(e));
        break;
      case NavaidFile::Ndb:
        WriteNdbRecord(ndb_rec, MakeNdbRecord(e));
        break;
      case NavaidFile::None:
        break;
    }
  }
  db.Write(kVor, vor_rec);
  db.Write(kNdb, ndb_rec);
  if (!db.Finish()) return;
  ui.SetStatus("vor.kvt and ndb.kvt done!");
}

}  // namespace kvt::dafif
