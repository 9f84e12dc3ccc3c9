// User waypoint file images: records, empty slots, short and foreign files.
#include "userwp/user_waypoint.h"

#include <gtest/gtest.h>

#include "support/bytes.h"
#include "support/udb_builder.h"

namespace kvt::userwp {
namespace {

using kvt::test::Bytes;

using test::UdbEmptySlot;
using test::UdbFile;
using test::UdbRecord;

TEST(UserWaypoint, RecordIs62BytesAndWrittenAsRead) {
  std::string rec = UdbRecord("WP1", "Home field", 0x7F);
  rec[55] = '\0';  // data bytes are copied whatever they hold
  ByteCursor in(Bytes(rec));
  UserWaypoint wp = ReadUserWaypoint(in);
  EXPECT_EQ(in.left(), 0u);
  RecordWriter out;
  WriteUserWaypoint(out, wp);
  ASSERT_EQ(out.size(), kUserWaypointSize);
  EXPECT_EQ(std::string(out.bytes().begin(), out.bytes().end()), rec);
}

TEST(UserWaypoint, FileImagesShortForeignAndPartial) {
  struct Case {
    const char* name;
    std::string image;
    bool valid;
    std::vector<std::string> identifiers;
  };
  const std::string a = UdbRecord("A", "first"), b = UdbRecord("B", "second");
  const Case cases[] = {
      {"empty file", "", false, {}},
      {"cut magic", "KVTUSERD", false, {}},
      {"other magic", "KVTUSERDX" + a, false, {}},
      {"lower-case magic", "kvtuserdb" + a, false, {}},
      {"magic only", "KVTUSERDB", true, {}},
      {"remainder shorter than a record", UdbFile({a}) + std::string(61, 'x'), true, {"A"}},
      {"empty slots skipped", UdbFile({UdbEmptySlot(), a, UdbEmptySlot(), b}), true, {"A", "B"}},
  };
  for (const auto& c : cases) {
    auto records = ReadUserWaypointFile(Bytes(c.image));
    ASSERT_EQ(records.has_value(), c.valid) << c.name;
    if (!records) continue;
    std::vector<std::string> ids;
    for (std::size_t i = 0; i < records->size(); ++i) ids.push_back((*records)[i].Identifier.substr(0, 1));
    EXPECT_EQ(ids, c.identifiers) << c.name;
  }
}

// The records are kept as read, empty slots and a short remainder left out,
// and appended after those already held.
TEST(UserWaypoint, RecordsAreTheirBytesAsRead) {
  std::string a = UdbRecord("A", "first"), b = UdbRecord("B", "second", 0), c = UdbRecord("C", "third");
  auto records = ReadUserWaypointFile(Bytes(UdbFile({a, UdbEmptySlot(), UdbEmptySlot(), b}) + "short"));
  ASSERT_TRUE(records);
  EXPECT_EQ(std::string(records->bytes.begin(), records->bytes.end()), a + b);
  EXPECT_EQ((*records)[1].Text.substr(0, 6), "second");
  EXPECT_TRUE(AppendUserWaypointFile(*records, Bytes(UdbFile({UdbEmptySlot(), c}))));
  EXPECT_FALSE(AppendUserWaypointFile(*records, Bytes("KVTUSERDX" + a)));
  EXPECT_EQ(std::string(records->bytes.begin(), records->bytes.end()), a + b + c);
}

}  // namespace
}  // namespace kvt::userwp
