#include "seeds.h"
#include "support/udb_builder.h"

namespace kvt::fuzz {

Seeds UdbSeeds() {
  using namespace test;
  const std::string friends = UdbFriendsRecords();
  return {
      {"own.udb", UdbFile({UdbOwnRecords()})},
      {"empty_slot.udb", UdbFile({friends.substr(0, 62), UdbEmptySlot(), friends.substr(62)})},
      {"short_tail.udb", UdbFile({UdbClubRecords(), UdbRecord("TAIL", "cut").substr(0, 30)})},
      {"wrong_magic.udb", "KVTUSERXX" + UdbRecord("BAD", "Not ours")},
  };
}

}  // namespace kvt::fuzz
