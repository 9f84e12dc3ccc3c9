#include "dafif/kvt/fix_file.h"

#include <string>

#include "app/app_state.h"
#include "dafif/dafif_tables.h"
#include "dafif/kvt/database_backup.h"
#include "io/out_file.h"
#include "io/record_writer.h"
#include "io/ui.h"

namespace kvt::dafif {

void WriteFixRecord(RecordWriter& w, const FixEntry& e) {
  w.Text(e.Country, 2);
  w.Text(e.Ident, 5);
  w.Text(e.Name, 25);
  w.F32(e.NavFreq);
  w.F32(e.Lat);
  w.F32(e.Lon);
  w.F32(e.MagVar);
}

void MakeFixFile(AppState& state, Ui& ui) {
  const DafifTables& t = state.dafif;
  if (!t.IntersectionFileRead || !t.AirwayFileRead) return;

  auto fail = [&](const char* why) {
    ui.Warn(std::string("fixes.kvt could not be written: ") + why);
    ++state.IoFailures;
  };
  if (!BackupDatabase(state, "fixes.kvt")) return fail("the previous fixes.kvt cannot be moved to fixeskvt.old");
  OutFile out;
  if (!out.Create(state.paths.Native(state.DatabaseFile("fixes.kvt")))) return fail("it cannot be created");
  RecordWriter w;
  for (std::size_t i = 0; i < t.FixTable.size(); ++i) {
    if (i % 100 == 0) ui.SetStatus("Writing FIX File... Record: " + std::to_string(i));
    WriteFixRecord(w, t.FixTable[i]);
  }
  out.Write(w);
  if (!out.Close()) fail("a write to the Database folder failed");
}

}  // namespace kvt::dafif
