// Every reader's bad-input fault is one type that carries where in the file
// it was met, so a caller that ends or skips on bad input catches all of them.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "io/byte_cursor.h"
#include "io/input_fault.h"
#include "readback/database_reader.h"
#include "scenery/bgl/bgl_guard.h"

namespace kvt {
namespace {

struct FaultCase {
  const char* name;
  std::function<void()> read;
  std::size_t offset;
};

TEST(InputFault, EveryReaderFaultCarriesItsOffset) {
  const std::vector<std::uint8_t> three{1, 2, 3};
  // A record header at 0x10 whose size reaches past its parent's end at 0x20.
  const scenery::RecordHeader header{0x3C, 0x40, 0x10};
  // A route graph cut short inside its first node.
  const std::vector<std::uint8_t> cut_graph(4, 0);
  const FaultCase cases[] = {
      {"read past the end",
       [&] {
         ByteCursor c(three);
         c.Skip(2);
         c.U16();
       },
       2},
      {"scenery record beyond its parent", [&] { scenery::CheckRecordSize(header, 6, 0x20, "airport"); }, 0x10},
      {"scenery record below its header",
       [&] {
         scenery::CheckRecordSize({0x3C, 2, 0x18}, 6, 0x40, "runway");
       },
       0x18},
      {"database cut short",
       [&] { readback::DecodeDatabase(readback::DatabaseKind::RouteGraph, "dijinter.kvt", cut_graph); }, 0},
  };
  for (const FaultCase& fc : cases) {
    SCOPED_TRACE(fc.name);
    try {
      fc.read();
      ADD_FAILURE() << "no fault";
    } catch (const InputFault& e) {
      EXPECT_EQ(e.offset(), fc.offset);
      EXPECT_NE(std::string(e.what()), "");
    }
  }
}

}  // namespace
}  // namespace kvt
