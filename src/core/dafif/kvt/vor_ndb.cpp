#include "dafif/kvt/vor_ndb.h"

#include "dafif/dafif_tables.h"
#include "dafif/dat/dafif_record.h"
#include "dafif/kvt/dafif_database_names.h"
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
  WriteRecord<kVorLayout>(w, r.Ident, r.Name, r.Lat, r.Lon, r.Freq, r.MagVar, r.Elevation, r.TypeCode, r.Spare1,
                          r.Spare2);
}

void WriteNdbRecord(RecordWriter& w, const NdbRecord& r) {
  WriteRecord<kNdbLayout>(w, r.Ident, r.Name, r.Lat, r.Lon, r.Freq, r.MagVar, r.Elevation, r.Type);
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
  DatabaseReplacement db(databases, ui, {kVorDatabase, kNdbDatabase});
  if (!db.Open()) return;

  // The records' fields straight from the entries: no copies of their texts.
  RecordWriter vor_rec, ndb_rec;
  constexpr std::int16_t kSpare = 0;
  for (const NavaidEntry& e : t.Navaids) {
    switch (FileForType(e.Type)) {
      case NavaidFile::Vor:
        WriteRecord<kVorLayout>(vor_rec, e.Ident, e.Name, e.Lat, e.Lon, e.Freq, e.MagVar, e.Elevation,
                                FieldInt16(e.Type), kSpare, kSpare);
        break;
      case NavaidFile::Ndb:
        WriteRecord<kNdbLayout>(ndb_rec, e.Ident, e.Name, e.Lat, e.Lon, e.Freq, e.MagVar, e.Elevation, e.Type);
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
