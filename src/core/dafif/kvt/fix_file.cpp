#include "dafif/kvt/fix_file.h"

#include <functional>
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

namespace {

template <class Next>
void WriteFixFile(const DafifTables& t, std::size_t count, const Next& next, const DatabaseOutput& databases,
                  Progress& ui) {
  if (!t.NavaidFileRead || !t.IntersectionFileRead || !t.AirwayFileRead) {
    ++databases.failures;
    return;
  }

  DatabaseReplacement db(databases, ui, {kFixesDatabase});
  if (!db.Open()) return;
  // The largest database: written in pieces of a bounded buffer, not as one
  // image beside the table it comes from.
  constexpr std::size_t kRecordsPerPiece = 4096;
  RecordWriter w;
  w.Reserve(kRecordsPerPiece * kFixRecordSize);
  for (std::size_t i = 0; i < count; ++i) {
    if (i % 100 == 0) ui.SetStatus("Writing FIX File... Record: " + std::to_string(i));
    WriteFixRecord(w, next());
    if (w.size() >= kRecordsPerPiece * kFixRecordSize) {
      db.Write(0, w);
      w.clear();
    }
  }
  db.Write(0, w);
  db.Finish();
}

}  // namespace

void MakeFixFile(const DafifTables& t, const DatabaseOutput& databases, Progress& ui) {
  std::size_t next = 0;
  WriteFixFile(
      t, t.FixTable.size(), [&]() -> const FixEntry& { return t.FixTable[next++]; }, databases, ui);
}

void MakeFixFile(const DafifTables& t, std::size_t count, const std::function<const FixEntry&()>& next,
                 const DatabaseOutput& databases, Progress& ui) {
  WriteFixFile(t, count, next, databases, ui);
}

}  // namespace kvt::dafif
