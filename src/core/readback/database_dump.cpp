#include "readback/database_dump.h"

#include <algorithm>
#include <functional>
#include <unordered_map>

#include "readback/database_reader.h"

namespace kvt::readback {

namespace {

// Keys whose hash occurs more than once: only these can repeat, and only
// these are counted by their text while writing.
std::unordered_set<std::size_t> RepeatedHashes(std::vector<std::size_t> hashes) {
  std::sort(hashes.begin(), hashes.end());
  std::unordered_set<std::size_t> repeated;
  for (std::size_t k = 1; k < hashes.size(); ++k)
    if (hashes[k] == hashes[k - 1]) repeated.insert(hashes[k]);
  return repeated;
}

}  // namespace

DumpPlan PlanDump(const std::string& path, DumpFormat format) {
  const std::hash<std::string> hash;
  CsvColumns columns;
  std::vector<std::size_t> hashes;
  DumpPlan plan;
  plan.path = path;
  plan.format = format;
  plan.database = StreamDatabase(path, [&](std::vector<Record>& records) {
    for (const Record& r : records) {
      if (format == DumpFormat::Csv) columns.Add(r);
      hashes.push_back(hash(r.key));
    }
  });
  plan.records = hashes.size();
  plan.columns = columns.Take();
  plan.repeated = RepeatedHashes(std::move(hashes));
  return plan;
}

void WritePlannedDump(const DumpPlan& plan, std::ostream& out) {
  const std::hash<std::string> hash;
  std::unordered_map<std::string, int> seen;
  DumpWriter writer(out, plan.format, plan.database, plan.columns);
  StreamDatabase(plan.path, [&](std::vector<Record>& records) {
    for (Record& r : records) {
      if (plan.repeated.count(hash(r.key)) != 0) {
        int n = ++seen[r.key];
        if (n > 1) r.key += " #" + std::to_string(n);
      }
      writer.Write(r);
    }
  });
  writer.Finish();
}

}  // namespace kvt::readback
