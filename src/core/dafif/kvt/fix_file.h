#pragma once
// fixes.kvt: the points that no airway touches.
#include <cstddef>

namespace kvt {
struct DatabaseOutput;
class Progress;
class RecordWriter;
}  // namespace kvt

namespace kvt::dafif {

struct DafifTables;
struct FixEntry;

// fixes.kvt record, 48 bytes: the FixEntry fields in order.
inline constexpr std::size_t kFixRecordSize = 48;
void WriteFixRecord(RecordWriter& w, const FixEntry& e);

// Replaces fixes.kvt (the previous one becomes fixeskvt.old) with FixTable.
// Without navaid.dat, intersection.dat or airway.dat this run cannot tell
// fixes from airway points, and fixes.kvt is left as it is (a failure of
// the run).
void MakeFixFile(const DafifTables& tables, const DatabaseOutput& databases, Progress& ui);

}  // namespace kvt::dafif
