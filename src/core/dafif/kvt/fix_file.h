#pragma once
// fixes.kvt: the points that no airway touches.
#include <cstddef>
#include <functional>

#include "io/record_layout.h"

namespace kvt {
class ChunkPool;
struct DatabaseOutput;
class Progress;
class RecordWriter;
}  // namespace kvt

namespace kvt::dafif {

struct DafifTables;
struct FixEntry;

// fixes.kvt record: the FixEntry fields in order. A route node holds the same fields.
inline constexpr auto kFixLayout =
    MakeLayout(field::Text("Country", 2), field::Text("Ident", 5), field::Text("Name", 25), field::F32("NavFreq"),
               field::F32("Lat"), field::F32("Lon"), field::F32("MagVar"));
inline constexpr std::size_t kFixRecordSize = RecordSize(kFixLayout);
static_assert(kFixRecordSize == 48);
void WriteFixRecord(RecordWriter& w, const FixEntry& e);

// Replaces fixes.kvt (the previous one becomes fixeskvt.old) with FixTable.
// Without navaid.dat, intersection.dat or airway.dat this run cannot tell
// fixes from airway points, and fixes.kvt is left as it is (a failure of
// the run).
void MakeFixFile(const DafifTables& tables, const DatabaseOutput& databases, Progress& ui);
// The same for `count` fixes that `next` gives one after another, each
// entry read before the next call: for an update that never holds its
// fixes as one table.
void MakeFixFile(const DafifTables& tables, std::size_t count, const std::function<const FixEntry&()>& next,
                 const DatabaseOutput& databases, Progress& ui);
// The same for `count` fixes that `entry_at` gives by their place, each
// apart from all others: the records of a few pieces are made side by side
// on `pool`, then counted and written in order as above.
void MakeFixFile(const DafifTables& tables, std::size_t count, const std::function<FixEntry(std::size_t)>& entry_at,
                 ChunkPool& pool, const DatabaseOutput& databases, Progress& ui);

}  // namespace kvt::dafif
