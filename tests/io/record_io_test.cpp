// The record file image and the bounds-checked reader.
#include <gtest/gtest.h>

#include "io/byte_cursor.h"
#include "io/record_layout.h"
#include "io/record_writer.h"

namespace kvt {
namespace {

TEST(RecordWriter, WritesTheRecordFileImage) {
  RecordWriter w;
  w.U8(0xAB);
  w.I16(-2);
  w.I32(0x01020304);
  w.F32(1.0f);
  w.Text("KSEA", 5);
  w.Text("TOOLONG", 3);
  w.Text(std::optional<std::string>{}, 2);
  const std::vector<std::uint8_t> expected{0xAB, 0xFE, 0xFF, 0x04, 0x03, 0x02, 0x01, 0x00, 0x00, 0x80, 0x3F,
                                           'K',  'S',  'E',  'A',  ' ',  'T',  'O',  'O',  0,    0};
  EXPECT_EQ(w.bytes(), expected);
}

// A writer is reused record after record: what a cleared image held must not
// show through a later one, whether its room was reserved or grew.
TEST(RecordWriter, ReusedImageHoldsOnlyTheNewRecord) {
  static constexpr auto kLayout = MakeLayout(field::Text("Name", 6), field::I32("Number"), field::Text("Tag", 3));
  const std::vector<std::uint8_t> expected{0, 0, 0, 0, 0, 0, 7, 0, 0, 0, 'P', ' ', ' '};
  for (std::size_t reserved : {std::size_t{0}, std::size_t{13}, std::size_t{100000}}) {
    SCOPED_TRACE(reserved);
    RecordWriter w;
    w.Reserve(reserved);
    for (int i = 0; i < 3000; ++i) w.Raw("\xFF\xFF\xFF\xFF\xFF");
    w.clear();
    WriteRecord<kLayout>(w, std::optional<std::string>{}, std::int32_t{7}, std::string("P"));
    EXPECT_EQ(w.bytes(), expected);
    EXPECT_EQ(w.size(), expected.size());
    EXPECT_EQ(std::vector<std::uint8_t>(w.view().begin(), w.view().end()), expected);
  }
}

TEST(ByteCursor, ReadsLittleEndianAndRefusesToReadPastTheEnd) {
  const std::uint8_t data[] = {0x01, 0x02, 0xFF, 0xFF, 0xFF, 0xFF, 0x00};
  ByteCursor c(data);
  EXPECT_EQ(c.U16(), 0x0201);
  EXPECT_EQ(c.I32(), -1);
  EXPECT_THROW(c.U16("runway subrecord"), ReadError);
  EXPECT_EQ(c.pos(), 6u) << "a failed read does not move";
  EXPECT_EQ(c.U8(), 0);
  EXPECT_THROW(c.U8(), ReadError);
  c.Seek(7);
  EXPECT_THROW(c.Seek(8), ReadError);
  c.Seek(0);
  EXPECT_THROW(c.Skip(8), ReadError);
  try {
    c.Seek(4);
    c.Bytes(46, "runway subrecord");
    FAIL();
  } catch (const ReadError& e) {
    EXPECT_STREQ(e.what(), "runway subrecord at 0x4: 46 bytes wanted, 3 left");
  }
}

}  // namespace
}  // namespace kvt
