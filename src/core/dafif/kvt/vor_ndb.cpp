#include "dafif/kvt/vor_ndb.h"

#include "app/app_state.h"
#include "dafif/dafif_tables.h"
#include "dafif/dat/dafif_record.h"
#include "dafif/kvt/database_backup.h"
#include "geo/numeric.h"
#include "io/out_file.h"
#include "io/record_writer.h"
#include "io/ui.h"

namespace kvt::dafif {

VorRecord MakeVorRecord(const NavaidEntry& e) {
  VorRecord r;
  r.Ident = e.Ident;
  r.Name = e.Name;
  r.Lat = e.Lat;
  r.Lon = e.Lon;
  r.Freq = e.Freq;
  r.MagVar = e.MagVar;
  r.Elevation = e.Elevation;
  r.TypeCode = FieldInt16(e.Type);
  return r;
}

NdbRecord MakeNdbRecord(const NavaidEntry& e) {
  NdbRecord r;
  r.Ident = e.Ident;
  r.Name = e.Name;
  r.Lat = e.Lat;
  r.Lon = e.Lon;
  r.Freq = e.Freq;
  r.MagVar = e.MagVar;
  r.Elevation = e.Elevation;
  r.Type = e.Type;
  return r;
}

void WriteVorRecord(RecordWriter& w, const VorRecord& r) {
  w.Text(r.Ident, 10);
  w.Text(r.Name, 20);
  w.F32(r.Lat);
  w.F32(r.Lon);
  w.F32(r.Freq);
  w.F32(r.MagVar);
  w.I32(r.Elevation);
  w.I16(r.TypeCode);
  w.I16(r.Spare1);
  w.I16(r.Spare2);
}

void WriteNdbRecord(RecordWriter& w, const NdbRecord& r) {
  w.Text(r.Ident, 10);
  w.Text(r.Name, 20);
  w.F32(r.Lat);
  w.F32(r.Lon);
  w.F32(r.Freq);
  w.F32(r.MagVar);
  w.I32(r.Elevation);
  w.Text(r.Type, 3);
}

NavaidFile FileForType(const std::string& type) {
  double v = geo::NumericValue(type);
  if (v == 3 || v == 9) return NavaidFile::None;
  if (v == 5 || v == 7) return NavaidFile::Ndb;
  return NavaidFile::Vor;
}

void WriteVorNdbFiles(AppState& state, Ui& ui) {
  const DafifTables& t = state.dafif;
  if (!t.NavaidFileRead) return;

  auto fail = [&](const char* why) {
    ui.Warn(std::string("vor.kvt and ndb.kvt could not be written: ") + why);
    ++state.IoFailures;
  };
  OutFile vor, ndb;
  if (!BackupDatabase(state, "vor.kvt")) return fail("the previous vor.kvt cannot be moved to vorkvt.old");
  if (!vor.Create(state.paths.Native(state.DatabaseFile("vor.kvt")))) return fail("vor.kvt cannot be created");
  if (!BackupDatabase(state, "ndb.kvt")) return fail("the previous ndb.kvt cannot be moved to ndbkvt.old");
  if (!ndb.Create(state.paths.Native(state.DatabaseFile("ndb.kvt")))) return fail("ndb.kvt cannot be created");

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
  vor.Write(vor_rec);
  ndb.Write(ndb_rec);
  bool vor_ok = vor.Close();
  bool ndb_ok = ndb.Close();
  if (!vor_ok || !ndb_ok) return fail("a write to the Database folder failed");
  ui.SetStatus("vor.kvt and ndb.kvt done!");
}

}  // namespace kvt::dafif
