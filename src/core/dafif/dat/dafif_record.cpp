#include "dafif/dat/dafif_record.h"

#include "geo/numeric.h"
#include "io/block_input.h"
#include "io/progress.h"
#include "io/read_check_points.h"

namespace kvt::dafif {

std::string_view Column(std::string_view record, std::size_t first, std::size_t width) {
  std::size_t at = first - 1;
  if (first == 0 || at >= record.size()) return {};
  return record.substr(at, width);
}

namespace {

// A field of blanks, tabs and at most four digits, as the sequence numbers
// and codes are, without the general parse: its digits read as one number
// (blanks never end a number), already whole and in range. False for any
// other field.
bool SmallWholeNumber(std::string_view field, std::int16_t& value) {
  int v = 0, digits = 0;
  for (char c : field) {
    if (c == ' ' || c == '\t') continue;
    if (c < '0' || c > '9' || ++digits > 4) return false;
    v = v * 10 + (c - '0');
  }
  value = static_cast<std::int16_t>(v);
  return true;
}

}  // namespace

std::int16_t FieldInt16(std::string_view field) {
  std::int16_t value = 0;
  if (SmallWholeNumber(field, value)) return value;
  return geo::RoundToInt16(geo::NumericValue(field));
}
std::int32_t FieldInt32(std::string_view field) { return geo::RoundToInt32(geo::NumericValue(field)); }

std::string_view AsText(std::span<const std::uint8_t> bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

double RecordType(std::string_view record) {
  // Two digits, as nearly every record has them, without the general parse.
  if (record.size() >= 2 && record[0] >= '0' && record[0] <= '9' && record[1] >= '0' && record[1] <= '9')
    return (record[0] - '0') * 10 + (record[1] - '0');
  return geo::NumericValue(record.substr(0, 2));
}

void ForEachType1Record(std::span<const std::uint8_t> bytes, std::string_view file, std::string_view status,
                        Progress& ui, const std::function<void(std::string_view record)>& on_record,
                        const bool* run_flag) {
  BlockInput input(bytes);
  ForEachType1Record(input, file, status, ui, on_record, run_flag);
}

void ForEachType1Record(BlockInput& in, std::string_view file, std::string_view status, Progress& ui,
                        const std::function<void(std::string_view record)>& on_record, const bool* run_flag) {
  std::size_t count = 0;
  ReadCheckPoints check_points(ui, run_flag);
  while (in.left() >= 2) {
    if (!check_points.Next()) break;
    if (count % 1000 == 0) ui.SetStatus(std::string(status) + "\rRecord: " + std::to_string(count));
    const std::string_view rec = AsText(in.Peek(kRecordLength));
    if (in.failed()) break;
    if (RecordType(rec) != 1) break;
    if (rec.size() < kRecordLength) {
      ui.Warn(std::string(file) + " ends inside a record; its last " + std::to_string(in.left()) +
              " bytes are passed over");
      break;
    }
    in.Skip(kRecordLength);
    ++count;
    on_record(rec);
  }
}

}  // namespace kvt::dafif
