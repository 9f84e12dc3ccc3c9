#include "dafif/kvt/fix_file.h"

#include <string>

#include "dafif/dafif_tables.h"
#include "dafif/kvt/dafif_database_names.h"
#include "io/database_file.h"
#include "io/progress.h"
#include "io/record_writer.h"

namespace kvt::dafif {

void WriteFixRecord(RecordWriter& w, const FixEntry& e) {
  WriteRecord<kFixLayout>(w, e.Country, e.Ident, e.Name, e.NavFreq, e.Lat, e.Lon, e.MagVar);
}

void MakeFixFile(const DafifTables& t, const DatabaseOutput& databases, Progress& ui) {
  if (!t.NavaidFileRead || !t.IntersectionFileRead || !t.AirwayFileRead) {
    ++databases.failures;
    return;
  }

  DatabaseReplacement db(databases, ui, {kFixesDatabase});
  if (!db.Open()) return;
  RecordWriter w;
  w.Reserve(t.FixTable.size() * kFixRecordSize);  // the largest table: no copy of it while it grows
  for (std::size_t i = 0; i < t.FixTable.size(); ++i) {
    if (i % 100 == 0) ui.SetStatus("Writing FIX File... Record: " + std::to_string(i));
    WriteFixRecord(w, t.FixTable[i]);
  }
  db.Write(0, w);
  db.Finish();
}

}  // namespace kvt::dafif
