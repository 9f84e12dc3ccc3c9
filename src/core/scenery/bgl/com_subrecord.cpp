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
}  // namespace

void ReadCom(BglReadContext& ctx, ByteCursor& body) {
  std::int16_t type = body.I16("frequency subrecord");
  float freq = FrequencyMHz(body.I32("frequency subrecord"));
  AirportEntry* airport = ctx.entry < 0 ? nullptr : &ctx.tables.AirportTable[static_cast<std::size_t>(ctx.entry)];
  if (airport != nullptr && type == kAtis) airport->AtisFreq = freq;
  const auto bytes = body.Bytes(body.left(), "frequency name");
  if (airport == nullptr) return;
  const std::string_view name = Trim(SubrecordTextIn(bytes, ctx.text_room));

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
