#include "dafif/msa.h"

#include <string>

#include "dafif/dafif_tables.h"
#include "dafif/dat/dafif_input.h"
#include "dafif/dat/dafif_record.h"
#include "dafif/dat/record_window.h"
#include "dafif/kvt/dafif_database_names.h"
#include "geo/dafif_fields.h"
#include "geo/numeric.h"
#include "io/block_input.h"
#include "io/chunked_work.h"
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
  DatabaseReplacement db(databases, ui, {kMsaDatabase});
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

namespace {

// The records are gathered as they are met and parsed over the cores once
// the reading ends, however it ends: the table is the same as parsed one
// by one, and the parse has nothing to show.
bool ReadMsaRecords(std::vector<MsaEntry>& table, BlockInput& in, const bool& in_progress, Progress& ui) {
  table.clear();
  std::string records;
  std::size_t count = 0;
  auto parse_gathered = [&] {
    table.resize(count);
    ForEachChunk(count, kRecordsPerChunk, [&](std::size_t begin, std::size_t end) {
      for (std::size_t i = begin; i < end; ++i)
        table[i] = ParseMsaRecord(std::string_view(records).substr(i * kRecordLength, kRecordLength));
    });
  };
  while (in.left() >= 2) {
    const std::string_view rec = AsText(in.Peek(kRecordLength));
    if (in.failed()) break;
    const std::string_view type = rec.substr(0, 2);
    if (count % 1000 == 0) ui.SetStatus("Reading MSA File...\rRecord: " + std::to_string(count));
    if (RecordType(rec) == 1) {
      if (rec.size() < kRecordLength) break;  // a last, incomplete record
      in.Skip(kRecordLength);
      records.append(rec);
      ++count;
    } else if (type == "^^") {
      break;
    } else {
      in.Skip(2);
    }
    ui.Yield();
    if (!in_progress) {
      parse_gathered();
      return false;
    }
  }
  parse_gathered();
  return true;
}

}  // namespace

bool ReadMsaRecords(std::vector<MsaEntry>& table, std::span<const std::uint8_t> bytes, const bool& in_progress,
                    Progress& ui) {
  BlockInput input(bytes);
  return ReadMsaRecords(table, input, in_progress, ui);
}

void MakeMSAFile(DafifTables& t, const ProgramFiles& files, const DatabaseOutput& databases, bool& in_progress,
                 Progress& ui) {
  constexpr const char* kLeft = "msa.kvt is left as it is";
  in_progress = true;
  t.MsaTable.clear();
  BlockInput input(t.BlockStorage);
  if (!OpenDafifInput(files, ui, "msa.dat", kLeft, input)) {
    ++databases.failures;
    return;
  }
  if (!ReadMsaRecords(t.MsaTable, input, in_progress, ui)) return;
  if (ReadBrokenOff(files, ui, "msa.dat", kLeft, input)) {
    ++databases.failures;
    return;
  }
  WriteMsaFile(t.MsaTable, databases, ui);
}

}  // namespace kvt::dafif
