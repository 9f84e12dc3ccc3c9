#include "dafif/dat/dafif_record.h"

#include "geo/numeric.h"
#include "io/byte_cursor.h"
#include "io/progress.h"
#include "io/read_check_points.h"

namespace kvt::dafif {

std::string_view Column(std::string_view record, std::size_t first, std::size_t width) {
  std::size_t at = first - 1;
  if (first == 0 || at >= record.size()) return {};
  return record.substr(at, width);
}

std::int16_t FieldInt16(std::string_view field) { return geo::RoundToInt16(geo::NumericValue(field)); }
std::int32_t FieldInt32(std::string_view field) { return geo::RoundToInt32(geo::NumericValue(field)); }

std::string_view AsText(std::span<const std::uint8_t> bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

void ForEachType1Record(std::span<const std::uint8_t> bytes, std::string_view file, std::string_view status,
                        Progress& ui, const std::function<void(std::string_view record)>& on_record,
                        const bool* run_flag) {
  const std::string kind(file.substr(0, file.find('.')));
  const std::string type_what = kind + " record type", record_what = kind + " record";
  std::size_t count = 0;
  ReadCheckPoints check_points(ui, run_flag);
  ByteCursor in(bytes);
  while (in.left() >= 2) {
    if (!check_points.Next()) break;
    std::size_t start = in.pos();
    if (count % 1000 == 0) ui.SetStatus(std::string(status) + "\rRecord: " + std::to_string(count));
    if (geo::NumericValue(AsText(in.Bytes(2, type_what.c_str()))) != 1) break;
    if (in.left() < kRecordLength - 2) {
      ui.Warn(std::string(file) + " ends inside a record; its last " + std::to_string(bytes.size() - start) +
              " bytes are passed over");
      break;
    }
    in.Skip(kRecordLength - 2, record_what.c_str());
    ++count;
    on_record(AsText(bytes.subspan(start, kRecordLength)));
  }
}

}  // namespace kvt::dafif
