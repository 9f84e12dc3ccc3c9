#pragma once
// User waypoint file images for tests: the magic and 62-byte records.
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

namespace kvt::test {

// Identifier (10) and text (40) padded with blanks, 12 data bytes of `fill`.
std::string UdbRecord(std::string_view identifier, std::string_view text, std::uint8_t fill = 0xA5);
// A record whose identifier starts with byte 0: an empty slot.
std::string UdbEmptySlot();
// "KVTUSERDB" followed by the records.
std::string UdbFile(std::initializer_list<std::string> records);

// The merge fixture, written into a Database folder:
//   userwp.udb  two waypoints (UdbOwnRecords)
//   Friends.udb three records, the second an empty slot (UdbFriendsRecords: the other two)
//   Club.udb    one waypoint (UdbClubRecords)
//   Broken.udb  a record behind a wrong magic
void WriteUdbFixture(const std::filesystem::path& database_folder);
std::string UdbOwnRecords();
std::string UdbFriendsRecords();
std::string UdbClubRecords();

}  // namespace kvt::test
