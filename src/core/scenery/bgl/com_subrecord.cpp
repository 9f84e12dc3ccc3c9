#include "scenery/bgl/com_subrecord.h"

#include <string>
#include <string_view>

#include "io/byte_cursor.h"
#include "io/text.h"
#include "scenery/bgl/bgl_encodings.h"
#include "scenery/bgl/bgl_read_context.h"
#include "scenery/scenery_tables.h"

namespace kvt::scenery {

namespace {
constexpr std::int16_t kAtis = 1;
constexpr std::size_t kKeptOnStack = 256;
}  // namespace

void ReadCom(BglReadContext& ctx, ByteCursor& body) {
  std::int16_t type = body.I16("frequency subrecord");
  float freq = FrequencyMHz(body.I32("frequency subrecord"));
  AirportEntry* airport = ctx.entry < 0 ? nullptr : &ctx.tables.AirportTable[static_cast<std::size_t>(ctx.entry)];
  if (airport != nullptr && type == kAtis) airport->AtisFreq = freq;
  const auto bytes = body.Bytes(body.left(), "frequency name");
  // The usual name kept on the stack; only its field, cut to 40, is a string.
  char kept[kKeptOnStack];
  std::string longer;
  std::string_view text;
  if (bytes.size() <= kKeptOnStack) {
    std::size_t n = 0;
    for (std::uint8_t b : bytes)
      if (b != 0) kept[n++] = static_cast<char>(b);
    text = std::string_view(kept, n);
  } else {
    longer = SubrecordText(bytes);
    text = longer;
  }
  const std::string_view name = Trim(text);
  if (airport == nullptr) return;

  ComEntry com;
  com.Icao = FieldText(ctx.tables.CurrentIcao, 5);
  if (!name.empty()) com.Name = FieldText(name, 40);
  com.Lat = ctx.ref_lat;
  com.Lon = ctx.ref_lon;
  com.Freq = freq;
  com.ComType = static_cast<std::uint8_t>(type);  // the codes are small; the low byte as stored
  ++airport->ComCount;
  airport->Coms.push_back(std::move(com));
}

}  // namespace kvt::scenery
