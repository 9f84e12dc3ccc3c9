// The file header, the section walk and the name lists.
#include <functional>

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

class BglReader : public SceneryReaderTest {
 protected:
  // Reads with a run flag and a tally of the reading's cost.
  int ReadCounted(const Bytes& bytes, const bool* run_flag = nullptr) {
    scenery::BglFileInfo info{"TEST.BGL", 1, false};
    return scenery::ReadBglSections(state.scenery, state.airport_run.dbs, state.log, ui, info, "/scenery/TEST.BGL",
                                    bytes, run_flag, &work);
  }
  scenery::BglReadWork work;
};

// A name list section whose subsection entries point, in turn, at the lists
// named by `pattern` ('A', 'B', ...: each letter one list, held by the first
// entry that names it); then one airport KSEA named from the list in effect.
// `more` adds to the file before its layout is fixed.
BglFileDesc SharedNameLists(const std::string& pattern, const std::function<void(BglFileDesc&)>& more = {}) {
  BglFileDesc file;
  file.sections.push_back({0x27, {}, {}, {}});
  std::vector<std::size_t> holder(26, pattern.size());
  for (std::size_t k = 0; k < pattern.size(); ++k) {
    std::size_t letter = static_cast<std::size_t>(pattern[k] - 'A');
    BglSubsectionDesc sub;
    if (holder[letter] == pattern.size()) {
      holder[letter] = k;
      sub.records.push_back(NameListRecord(NameListDesc().Add("KSEA", std::string("LIST ") + pattern[k])));
    }
    file.sections.back().subsections.push_back(sub);
  }
  file.Airports({Airport("KSEA")});
  if (more) more(file);
  auto offsets = BglRecordOffsets(file);
  for (std::size_t k = 0; k < pattern.size(); ++k) {
    std::size_t letter = static_cast<std::size_t>(pattern[k] - 'A');
    file.sections[0].subsections[k].first_offset = static_cast<std::uint32_t>(offsets[0][holder[letter]]);
  }
  return file;
}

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

TEST_F(BglReader, ANameListIsDecodedOncePerFileHoweverManyEntriesPointAtIt) {
  // The cost of a file whose 20,000 entries all point at one list stays
  // within twice that of the same file with one entry.
  ReadCounted(BuildBgl(SharedNameLists("A")));
  const std::size_t one = work.NameListDecodes;
  work = {};
  ReadCounted(BuildBgl(SharedNameLists(std::string(20000, 'A'))));
  EXPECT_EQ(one, 1u);
  EXPECT_LE(work.NameListDecodes, 2 * one);
  EXPECT_EQ(Icaos(tables()), (std::vector<std::string>{"KSEA/LIST A", "KSEA/LIST A"}));
  EXPECT_TRUE(ui.warnings.empty());
}

TEST_F(BglReader, TheLastEntrysListIsInEffectWhateverTheOrderOfSharedLists) {
  struct Case {
    std::string pattern;
    std::size_t decodes;  // each list once, and the last entry's again when another came after it
    std::string name;
  };
  const Case cases[] = {
      {"AB", 2, "LIST B"},       {"ABABABAB", 2, "LIST B"}, {"ABABABA", 3, "LIST A"},
      {"ABBBBCCA", 4, "LIST A"}, {"AAAB", 2, "LIST B"},
  };
  for (const Case& c : cases) {
    tables().ResetForRun();
    work = {};
    ReadCounted(BuildBgl(SharedNameLists(c.pattern)));
    EXPECT_EQ(work.NameListDecodes, c.decodes) << c.pattern;
    EXPECT_EQ(Icaos(tables()), (std::vector<std::string>{"KSEA/" + c.name})) << c.pattern;
  }
}

TEST_F(BglReader, AFaultAmongSharedListsLeavesTheListsAsReadingEachInTurnWould) {
  // Entries A, B, A, then a fault; the airports after the name lists are
  // not read either way.
  struct Case {
    const char* what;
    bool entry_fault;  // the next entry cannot be read; else it points past the file's end
    std::vector<std::string> names;
  };
  const Case cases[] = {
      {"a subsection table outside the file", true, {"LIST A"}},  // A, the last entry read, is in effect
      {"a list outside the file", false, {}},                     // the failing list empties the tables first
  };
  for (const Case& c : cases) {
    tables().ResetForRun();
    ui.warnings.clear();
    work = {};
    BglFileDesc file = SharedNameLists("ABA", [&](BglFileDesc& f) {
      if (c.entry_fault)
        f.sections.push_back({0x27, {BglSubsectionDesc{}}, {}, 0xFFFFFF});
      else
        f.sections[0].subsections.push_back({{}, {}, 0xFFFFFF, {}});
    });
    ReadCounted(BuildBgl(file));
    EXPECT_EQ(work.NameListDecodes, 3u) << c.what;  // A, B, then A again or the failing list
    ASSERT_EQ(ui.warnings.size(), 1u) << c.what;
    EXPECT_NE(ui.warnings[0].find("reading ended early"), std::string::npos) << c.what;
    std::vector<std::string> names;
    for (const auto& e : tables().NameList) names.emplace_back(tables().Text(e.Name));
    EXPECT_EQ(names, c.names) << c.what;
    EXPECT_TRUE(tables().AirportTable.empty()) << c.what;
  }
}

TEST_F(BglReader, AHugeNameTextSharedByEveryEntryIsKeptShort) {
  // One text of 100,000 bytes that every list entry points at: each entry
  // keeps a short head of it (the databases keep 40 characters).
  NameListDesc n;
  n.names = {std::string(100000, 'N')};
  for (int k = 0; k < 2000; ++k) n.idents.push_back({.icao = "K" + std::to_string(k)});
  ReadCounted(BuildBgl(BglFileDesc().NameList(n).Airports({Airport("K7")})));
  ASSERT_EQ(tables().NameList.size(), 2000u);
  EXPECT_LE(tables().NameList[1999].Name.Size, 255u);
  ASSERT_EQ(tables().AirportTable.size(), 1u);
  EXPECT_EQ(*tables().AirportTable[0].Name, std::string(40, 'N'));
}

TEST_F(BglReader, ACheckPointInsideAFileEndsItsReadingOnceTheRunIsCancelled) {
  // 10,000 ILS records: a check point every few thousand records. A cancel
  // at the first one ends the file there, without a warning; without a
  // cancel the file is read to its end.
  std::vector<VorIlsDesc> records;
  for (int k = 0; k < 10000; ++k) records.push_back(Ils("I" + std::to_string(k % 1000), 110300000, 1, 1));
  const Bytes bytes = BuildBgl(BglFileDesc().VorIls(records));

  bool running = true;
  ReadCounted(bytes, &running);
  EXPECT_EQ(tables().IlsTable.size(), 10000u);
  EXPECT_GE(ui.yields, 2);

  tables().ResetForRun();
  ui.yields = 0;
  ui.on_yield = [&](int) { running = false; };  // Cancel confirmed at the first check point
  EXPECT_EQ(ReadCounted(bytes, &running), 0);
  EXPECT_EQ(ui.yields, 1);
  EXPECT_GT(tables().IlsTable.size(), 0u);
  EXPECT_LT(tables().IlsTable.size(), 10000u);
  EXPECT_TRUE(ui.warnings.empty());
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
  EXPECT_EQ(tables().Text(list[0].Name), "  SEATTLE-TACOMA INTL ");
  EXPECT_EQ(tables().Text(list[0].City), "SEATTLE");
  EXPECT_EQ(tables().Text(list[0].State), "WASHINGTON");
  EXPECT_EQ(tables().Text(list[0].Country), "UNITED STATES");
  EXPECT_EQ(tables().Text(list[0].Region), "NORTH AMERICA");
  EXPECT_EQ(list[1].Icao, "K0S9");
  EXPECT_EQ(tables().Text(list[1].Name), " ");
  EXPECT_EQ(tables().Text(list[1].State), " ");
  EXPECT_EQ(tables().Text(list[1].Region), " ");
  // First match by identifier.
  EXPECT_EQ(tables().NameListIndex.Find(scenery::IdentKeyOf("KSEA")), 0u);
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
  EXPECT_EQ(tables().Text(list[0].Name), "NAME2");
  EXPECT_EQ(tables().Text(list[0].State), "S2");
  EXPECT_EQ(tables().Text(list[0].City), "");  // 12 is still outside
  EXPECT_EQ(tables().Text(list[0].Country), "X2");
  EXPECT_EQ(tables().Text(list[1].Region), "");  // 17 / 16 -> 1: still outside a list of one
  EXPECT_EQ(tables().Text(list[1].State), "");
  EXPECT_EQ(tables().Text(list[1].Name), "NAME2");
}

}  // namespace
}  // namespace kvt::test
