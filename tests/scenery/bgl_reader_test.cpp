// The file header, the section walk and the name lists.
#include "scenery/bgl/name_list.h"
#include "scenery_reader_fixture.h"

namespace kvt::test {
namespace {

using scenery::ResolveNameIndex;

AirportDesc Airport(const std::string& icao) { return AirportAt(icao, 47.5, -122.25); }

std::vector<std::string> Icaos(const scenery::SceneryTables& t) {
  std::vector<std::string> v;
  for (const auto& a : t.AirportTable) v.push_back(*a.Icao + "/" + *a.Name);
  return v;
}

using BglReader = SceneryReaderTest;

TEST_F(BglReader, WrongFormatMarkReadsNothing) {
  BglFileDesc file;
  file.NameList(NameListDesc().Add("KSEA", "SEATTLE")).Airports({Airport("KSEA")});
  file.format_mark = 0x0200;
  EXPECT_EQ(Read(file), -1);
  EXPECT_TRUE(tables().AirportTable.empty());
  EXPECT_TRUE(tables().NameList.empty());
  // Too short to hold a format mark: not a file of this format either.
  EXPECT_EQ(Read(Bytes{}), -1);
  EXPECT_EQ(Read(Bytes{0x01}), -1);
  EXPECT_TRUE(ui.warnings.empty());
}

TEST_F(BglReader, FileWithoutSectionsIsRead) {
  EXPECT_EQ(Read(BglFileDesc{}), 0);
  EXPECT_TRUE(ui.warnings.empty());
  EXPECT_TRUE(LogLines().empty());
}

TEST_F(BglReader, NameListAfterTheAirportsInTheTableStillNamesThem) {
  BglFileDesc file;
  file.Airports({Airport("KSEA"), Airport("KBFI")});
  file.Section(0x99, {Bytes(30, 0xEE)});  // a section of another type is passed over
  file.NameList(NameListDesc().Add("KBFI", "BOEING FIELD").Add("KSEA", "SEATTLE-TACOMA INTL"));
  EXPECT_EQ(Read(file), 0);
  EXPECT_EQ(Icaos(tables()), (std::vector<std::string>{"KSEA/SEATTLE-TACOMA INTL", "KBFI/BOEING FIELD"}));
}

TEST_F(BglReader, NameListCarriesToLaterFilesWithoutOne) {
  Read(BglFileDesc().NameList(NameListDesc().Add("KSEA", "SEATTLE")).Airports({Airport("KSEA")}), "A.BGL", 3);
  Read(BglFileDesc().Airports({Airport("KSEA")}), "B.BGL", 2);  // another area: rejected
  Read(BglFileDesc().Airports({Airport("KSEA")}), "C.BGL", 3);  // same area: named from A's list
  EXPECT_EQ(Icaos(tables()), (std::vector<std::string>{"KSEA/SEATTLE", "KSEA/SEATTLE"}));
}

TEST_F(BglReader, LastNameListSubsectionOfAFileIsInEffect) {
  BglFileDesc file;
  file.NameList(NameListDesc().Add("KSEA", "FIRST"));
  file.sections.back().subsections.push_back({{NameListRecord(NameListDesc().Add("KSEA", "SECOND"))}, {}, {}, {}});
  file.Airports({Airport("KSEA")});
  Read(file);
  EXPECT_EQ(Icaos(tables()), (std::vector<std::string>{"KSEA/SECOND"}));
}

TEST_F(BglReader, NameListWithAWrongIdEmptiesTheList) {
  Read(BglFileDesc().NameList(NameListDesc().Add("KSEA", "SEATTLE")), "A.BGL");
  NameListDesc wrong;
  wrong.Add("KSEA", "SEATTLE");
  wrong.id = 0x28;
  Read(BglFileDesc().NameList(wrong).Airports({Airport("KSEA")}), "B.BGL");
  EXPECT_TRUE(tables().NameList.empty());
  EXPECT_TRUE(tables().AirportTable.empty());
  EXPECT_EQ(LogLines(), (std::vector<std::string>{"Blind Airport found at: 0"}));
}

TEST_F(BglReader, NameListEntriesResolveTheirTexts) {
  NameListDesc n;
  n.size = 0;  // as the real files write it; the size is not used
  n.Add("KSEA", "  SEATTLE-TACOMA INTL ", "SEATTLE", "WASHINGTON", "UNITED STATES", "NORTH AMERICA");
  n.Add("K0S9", "", "", "", "", "");  // empty texts are held as one blank
  n.Add("KSEA", "NOT THE FIRST");
  Read(BglFileDesc().NameList(n));
  const auto& list = tables().NameList;
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].Icao, "KSEA");
  EXPECT_EQ(list[0].Name, "  SEATTLE-TACOMA INTL ");
  EXPECT_EQ(list[0].City, "SEATTLE");
  EXPECT_EQ(list[0].State, "WASHINGTON");
  EXPECT_EQ(list[0].Country, "UNITED STATES");
  EXPECT_EQ(list[0].Region, "NORTH AMERICA");
  EXPECT_EQ(list[1].Icao, "K0S9");
  EXPECT_EQ(list[1].Name, " ");
  EXPECT_EQ(list[1].State, " ");
  EXPECT_EQ(list[1].Region, " ");
  // First match by identifier.
  EXPECT_EQ(tables().NameListIndex.at("KSEA"), 0u);
}

TEST(NameListIndex, PastTheEndIsASixteenthRoundedHalvesToEven) {
  std::vector<std::string> ten;
  for (int i = 0; i < 10; ++i) ten.push_back("N" + std::to_string(i));
  struct Case {
    std::int32_t index;
    std::string text;
  };
  const Case cases[] = {
      {0, "N0"},   {9, "N9"}, {10, "N1"},  // 0.625 -> 1
      {37, "N2"},                          // 2.3125 -> 2
      {40, "N2"},                          // 2.5 -> 2 (halves to even)
      {56, "N4"},                          // 3.5 -> 4
      {24, "N2"},                          // 1.5 -> 2
      {151, "N9"},                         // 9.4375 -> 9
      {152, ""},                           // 9.5 -> 10 (halves to even): still outside, empty
      {200, ""},                           // 12.5 -> 12: still outside, empty
      {-1, ""},                            // below the list: empty
  };
  for (const auto& c : cases) EXPECT_EQ(ResolveNameIndex(ten, c.index), c.text) << c.index;
  EXPECT_EQ(ResolveNameIndex({}, 0), "");
  EXPECT_EQ(ResolveNameIndex({}, 8), "");  // 0.5 -> 0, still outside an empty list
}

TEST_F(BglReader, NameListIndexRuleAppliesToEveryList) {
  NameListDesc n;
  for (int i = 0; i < 10; ++i) n.names.push_back("NAME" + std::to_string(i));
  n.states = {"S0", "S1", "S2"};
  n.cities = {"C0"};
  n.countries = {"X0", "X1", "X2"};
  n.regions = {"R0"};
  n.idents.push_back({.region = 0, .country = 40, .state = 37, .city = 200, .name = 37, .icao = "KAAA"});
  n.idents.push_back({.region = 17, .country = 2, .state = -1, .city = 0, .name = 40, .icao = "KBBB"});
  Read(BglFileDesc().NameList(n));
  const auto& list = tables().NameList;
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].Name, "NAME2");
  EXPECT_EQ(list[0].State, "S2");
  EXPECT_EQ(list[0].City, "");  // 12 is still outside
  EXPECT_EQ(list[0].Country, "X2");
  EXPECT_EQ(list[1].Region, "");  // 17 / 16 -> 1: still outside a list of one
  EXPECT_EQ(list[1].State, "");
  EXPECT_EQ(list[1].Name, "NAME2");
}

}  // namespace
}  // namespace kvt::test
