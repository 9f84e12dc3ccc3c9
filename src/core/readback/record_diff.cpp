#include "readback/record_diff.h"

#include <unordered_map>

namespace kvt::readback {

namespace {

std::vector<FieldChange> ChangedFields(const Record& a, const Record& b) {
  std::vector<FieldChange> out;
  for (const Field& f : b.fields) {
    if (f.ordinal) continue;
    const Field* old = a.Find(f.name);
    std::string after = ValueText(f.value);
    std::string before = old ? ValueText(old->value) : std::string();
    if (!old || before != after) out.push_back({f.name, before, after});
  }
  return out;
}

}  // namespace

RecordDiff DiffRecords(const DecodedFile& before, const DecodedFile& after) {
  RecordDiff d;
  d.before_count = before.records.size();
  d.after_count = after.records.size();
  std::unordered_map<std::string, const Record*> old_by_key, new_by_key;
  for (const Record& r : before.records) old_by_key.emplace(r.key, &r);
  for (const Record& r : after.records) new_by_key.emplace(r.key, &r);
  for (const Record& r : before.records)
    if (!new_by_key.contains(r.key)) d.removed.push_back(r);
  for (const Record& r : after.records) {
    auto it = old_by_key.find(r.key);
    if (it == old_by_key.end()) {
      d.added.push_back(r);
      continue;
    }
    auto fields = ChangedFields(*it->second, r);
    if (!fields.empty()) d.changed.push_back({r.kind, r.key, std::move(fields)});
  }
  return d;
}

}  // namespace kvt::readback
