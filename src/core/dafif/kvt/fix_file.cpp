#include "dafif/kvt/fix_file.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "dafif/dafif_tables.h"
#include "dafif/kvt/dafif_database_names.h"
#include "io/chunked_work.h"
#include "io/database_file.h"
#include "io/progress.h"
#include "io/record_writer.h"

namespace kvt::dafif {

void WriteFixRecord(RecordWriter& w, const FixEntry& e) {
  WriteRecord<kFixLayout>(w, e.Country, e.Ident, e.Name, e.NavFreq, e.Lat, e.Lon, e.MagVar);
}

namespace {

// The largest database: written in pieces of a bounded buffer, not as one
// image beside the table it comes from.
constexpr std::size_t kRecordsPerPiece = 4096;

bool CanWrite(const DafifTables& t, const DatabaseOutput& databases) {
  if (t.NavaidFileRead && t.IntersectionFileRead && t.AirwayFileRead) return true;
  ++databases.failures;
  return false;
}

void CountFix(std::size_t i, Progress& ui) {
  if (i % 100 == 0) ui.SetStatus("Writing FIX File... Record: " + std::to_string(i));
}

template <class Next>
void WriteFixFile(const DafifTables& t, std::size_t count, const Next& next, const DatabaseOutput& databases,
                  Progress& ui) {
  if (!CanWrite(t, databases)) return;
  DatabaseReplacement db(databases, ui, {kFixesDatabase});
  if (!db.Open()) return;
  RecordWriter w;
  w.Reserve(kRecordsPerPiece * kFixRecordSize);
  for (std::size_t i = 0; i < count; ++i) {
    CountFix(i, ui);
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

void MakeFixFile(const DafifTables& t, std::size_t count, const std::function<FixEntry(std::size_t)>& entry_at,
                 ChunkPool& pool, const DatabaseOutput& databases, Progress& ui) {
  if (!CanWrite(t, databases)) return;
  DatabaseReplacement db(databases, ui, {kFixesDatabase});
  if (!db.Open()) return;
  // As many pieces at a time as there are threads, their buffers reserved
  // here: the threads only fill them. Each writer on a cache line of its
  // own, or the threads would fight over the lines of their neighbours'.
  struct alignas(64) Piece {
    RecordWriter w;
  };
  std::vector<Piece> pieces(WorkThreads());
  for (Piece& piece : pieces) piece.w.Reserve(kRecordsPerPiece * kFixRecordSize);
  const std::size_t per_round = pieces.size() * kRecordsPerPiece;
  const RecordWriter none;
  const RecordWriter* rest = &none;  // the last piece, not full
  for (std::size_t first = 0; first < count; first += per_round) {
    const std::size_t last = std::min(count, first + per_round);
    const std::size_t used = (last - first + kRecordsPerPiece - 1) / kRecordsPerPiece;
    pool.ForEachChunk(used, 1, [&](std::size_t begin, std::size_t end) {
      for (std::size_t p = begin; p < end; ++p) {
        pieces[p].w.clear();
        const std::size_t from = first + p * kRecordsPerPiece, to = std::min(last, from + kRecordsPerPiece);
        for (std::size_t i = from; i < to; ++i) WriteFixRecord(pieces[p].w, entry_at(i));
      }
    });
    for (std::size_t i = first; i < last; ++i) {
      CountFix(i, ui);
      if ((i + 1) % kRecordsPerPiece == 0) db.Write(0, pieces[(i - first) / kRecordsPerPiece].w);
    }
    if (last % kRecordsPerPiece != 0) rest = &pieces[used - 1].w;
  }
  db.Write(0, *rest);
  db.Finish();
}

}  // namespace kvt::dafif
