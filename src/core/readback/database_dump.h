#pragma once
// kvtdb dump without holding the file's records: the output is written a
// record at a time, byte for byte what WriteDump gives for ReadDatabase.
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <unordered_set>
#include <vector>

#include "readback/dump_formats.h"

namespace kvt::readback {

// What a first read of the whole file learns for writing it.
struct DumpPlan {
  std::string path;
  DumpFormat format = DumpFormat::Json;
  std::string database;  // canonical name
  std::size_t records = 0;
  std::vector<std::string> columns;            // CSV: every field name, in order of first appearance
  std::unordered_set<std::uint32_t> repeated;  // hashes of keys met more than once
};

// Reads the file whole once, keeping none of its records. Throws DecodeError
// as ReadDatabase does: before anything is written.
DumpPlan PlanDump(const std::string& path, DumpFormat format);

// Reads the file again and writes its records as they come, repeated keys
// numbered "#2", "#3" ... in file order, as ReadDatabase numbers them.
// Gives the number of rows, objects or features written.
std::size_t WritePlannedDump(const DumpPlan& plan, std::ostream& out);

}  // namespace kvt::readback
