#pragma once
// Two generations of a database compared record by record, by natural key.
#include <cstddef>
#include <string>
#include <vector>

#include "readback/decoded_record.h"

namespace kvt::readback {

struct FieldChange {
  std::string name, before, after;
};

struct ChangedRecord {
  std::string kind, key;
  std::vector<FieldChange> fields;
};

struct RecordDiff {
  std::size_t before_count = 0, after_count = 0;
  std::vector<Record> added, removed;  // in file order
  std::vector<ChangedRecord> changed;  // in the newer file's order
  bool Same() const { return added.empty() && removed.empty() && changed.empty(); }
};

// File positions (ordinal fields) are not compared: an airport added before
// another renumbers it without changing it.
RecordDiff DiffRecords(const DecodedFile& before, const DecodedFile& after);

}  // namespace kvt::readback
