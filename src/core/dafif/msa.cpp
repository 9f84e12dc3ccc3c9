#include "dafif/msa.h"

#include <string>

#include "dafif/dafif_tables.h"
#include "dafif/dat/dafif_input.h"
#include "dafif/dat/dafif_record.h"
#include "geo/dafif_fields.h"
#include "geo/numeric.h"
#include "io/byte_cursor.h"
#include "io/database_file.h"
#include "io/progress.h"
#include "io/record_writer.h"

namespace kvt::dafif {

namespace {

MsaEntry ParseMsaRecord(std::string_view rec) {
  MsaEntry e;
  e.TextA = std::string(Column(rec, 4, 6));
  e.TextB = std::string(Column(rec, 10, 5));
  for (std::size_t i = 0; i < 4; ++i) {
    std::size_t col = 15 + 19 * i;
    e.Points[i].Lat = geo::ParseDafifLat(Column(rec, col, 9));
    e.Points[i].Lon = geo::ParseDafifLon(Column(rec, col + 9, 10));
  }
  e.TextC = std::string(Column(rec, 91, 7));
  return e;
}

void WriteMsaFile(const std::vector<MsaEntry>& table, const DatabaseOutput& databases, Progress& ui) {
  DatabaseReplacement db(databases, ui, {"msa.kvt"});
  if (!db.Open()) return;
  ui.SetStatus("Writing MSA File....");
  RecordWriter w;
  for (const MsaEntry& e : table) WriteMsaRecord(w, e);
  db.Write(0, w);
  if (!db.Finish()) return;
  ui.SetStatus("Done!");
}

}  // namespace

void WriteMsaRecord(RecordWriter& w, const MsaEntry& e) {
  const LatLon* p = e.Points;
  WriteRecord<kMsaLayout>(w, e.TextA, e.TextB, p[0].Lat, p[0].Lon, p[1].Lat, p[1].Lon, p[2].Lat, p[2].Lon, p[3].Lat,
                          p[3].Lon, e.TextC);
}

bool ReadMsaRecords(std::vector<MsaEntry>& table, std::span<const std::uint8_t> bytes, const bool& in_progress,
                    Progress& ui) {
  table.clear();
  ByteCursor in(bytes);
  while (in.left() >= 2) {
    std::size_t start = in.pos();
    std::string_view type = AsText(in.Bytes(2, "MSA record type"));
    if (table.size() % 1000 == 0) ui.SetStatus("Reading MSA File...\rRecord: " + std::to_string(table.size()));
    if (geo::NumericValue(type) == 1) {
      if (in.left() < kRecordLength - 2) break;  // a last, incomplete record
      in.Skip(kRecordLength - 2, "MSA record");
      table.push_back(ParseMsaRecord(AsText(bytes.subspan(start, kRecordLength))));
    } else if (type == "^^") {
      break;
    }
    ui.Yield();
    if (!in_progress) return false;
  }
  return true;
}

void MakeMSAFile(DafifTables& t, const ProgramFiles& files, const DatabaseOutput& databases, bool& in_progress,
                 Progress& ui) {
  in_progress = true;
  t.MsaTable.clear();
  if (!ReadDafifInput(files, ui, "msa.dat", "msa.kvt is left as it is", t.OtherInput)) {
    ++databases.failures;
    return;
  }
  if (!ReadMsaRecords(t.MsaTable, t.OtherInput.bytes, in_progress, ui)) return;
  WriteMsaFile(t.MsaTable, databases, ui);
}

}  // namespace kvt::dafif
