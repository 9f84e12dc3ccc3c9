#include "readback/database_dump.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <unordered_map>

#include "readback/database_reader.h"

namespace kvt::readback {

namespace {

// 32 bits of a key's hash: four bytes a record while the file is checked.
// A hash shared by chance only has a few more keys counted by their text.
std::uint32_t KeyHash(const std::string& key) {
  const std::size_t h = std::hash<std::string>{}(key);
  return static_cast<std::uint32_t>(h ^ (static_cast<std::uint64_t>(h) >> 32));
}

// Keys whose hash occurs more than once: only these can repeat, and only
// these are counted by their text while writing.
std::unordered_set<std::uint32_t> RepeatedHashes(std::vector<std::uint32_t> hashes) {
  std::sort(hashes.begin(), hashes.end());
  std::unordered_set<std::uint32_t> repeated;
  for (std::size_t k = 1; k < hashes.size(); ++k)
    if (hashes[k] == hashes[k - 1]) repeated.insert(hashes[k]);
  return repeated;
}

}  // namespace

DumpPlan PlanDump(const std::string& path, DumpFormat format) {
  CsvColumns columns;
  std::vector<std::uint32_t> hashes;
  DumpPlan plan;
  plan.path = path;
  plan.format = format;
  plan.database = StreamDatabase(path, [&](std::vector<Record>& records) {
    for (const Record& r : records) {
      if (format == DumpFormat::Csv) columns.Add(r);
      hashes.push_back(KeyHash(r.key));
    }
  });
  plan.records = hashes.size();
  plan.columns = columns.Take();
  plan.repeated = RepeatedHashes(std::move(hashes));
  return plan;
}

std::size_t WritePlannedDump(const DumpPlan& plan, std::ostream& out) {
  std::unordered_map<std::string, int> seen;
  DumpWriter writer(out, plan.format, plan.database, plan.columns);
  StreamDatabase(plan.path, [&](std::vector<Record>& records) {
    for (Record& r : records) {
      if (plan.repeated.count(KeyHash(r.key)) != 0) {
        int n = ++seen[r.key];
        if (n > 1) r.key += " #" + std::to_string(n);
      }
      writer.Write(r);
    }
  });
  writer.Finish();
  return writer.written();
}

}  // namespace kvt::readback
