#include "support/udb_builder.h"

#include "support/temp_folder.h"

namespace kvt::test {

namespace {
std::string Padded(std::string_view s, std::size_t width) {
  std::string out(s.substr(0, width));
  out.resize(width, ' ');
  return out;
}
}  // namespace

std::string UdbRecord(std::string_view identifier, std::string_view text, std::uint8_t fill) {
  return Padded(identifier, 10) + Padded(text, 40) + std::string(12, static_cast<char>(fill));
}

std::string UdbEmptySlot() {
  std::string r = UdbRecord("GHOST", "deleted waypoint", 0x11);
  r[0] = '\0';
  return r;
}

std::string UdbFile(std::initializer_list<std::string> records) {
  std::string out = "KVTUSERDB";
  for (const auto& r : records) out += r;
  return out;
}

std::string UdbOwnRecords() { return UdbRecord("HOME", "Home strip", 0x01) + UdbRecord("LAKE", "Lake turn", 0x02); }
std::string UdbFriendsRecords() { return UdbRecord("F1", "Friend one", 0x03) + UdbRecord("F2", "Friend two", 0x04); }
std::string UdbClubRecords() { return UdbRecord("CLUB", "Club field", 0x05); }

void WriteUdbFixture(const std::filesystem::path& database_folder) {
  WriteFile(database_folder / "userwp.udb", "KVTUSERDB" + UdbOwnRecords());
  std::string friends = UdbFriendsRecords();
  WriteFile(database_folder / "Friends.udb", "KVTUSERDB" + friends.substr(0, 62) + UdbEmptySlot() + friends.substr(62));
  WriteFile(database_folder / "Club.udb", "KVTUSERDB" + UdbClubRecords());
  WriteFile(database_folder / "Broken.udb", "KVTUSERXX" + UdbRecord("BAD", "Not ours"));
}

}  // namespace kvt::test
