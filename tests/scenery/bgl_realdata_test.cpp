// Two compiled scenery files of a later simulator generation: same header,
// sections, name list and VOR/ILS records; their airport records carry
// another id, so the airport decoder stops at them.
#include <filesystem>

#include "scenery_reader_fixture.h"

namespace kvt::test {
namespace {

using RealBglFiles = SceneryReaderTest;

TEST_F(RealBglFiles, IlsAndNamesAsTheirSourcesSay) {
  const std::filesystem::path folder = std::filesystem::path(KVT_REALDATA_DIR) / "bgl";
  if (!std::filesystem::is_directory(folder)) GTEST_SKIP() << "no real BGL files at " << folder;
  for (const char* name : {"KTST_TestAirport_v5.BGL", "KTST_TestAirport_v6.bgl"}) {
    SCOPED_TRACE(name);
    std::string text = ReadFile(folder / name);
    ASSERT_FALSE(text.empty());
    Bytes bytes(text.begin(), text.end());
    tables().IlsTable.clear();
    EXPECT_EQ(Read(bytes, name, 2), 0);
    EXPECT_TRUE(ui.warnings.empty()) << ui.warnings.front();

    ASSERT_EQ(tables().NameList.size(), 1u);
    const auto& n = tables().NameList[0];
    EXPECT_EQ(n.Icao, "KTST");
    EXPECT_EQ(tables().Text(n.Name), "Testfield Regional");
    EXPECT_EQ(tables().Text(n.City), "Testfield");
    EXPECT_EQ(tables().Text(n.State), "Illinois");
    EXPECT_EQ(tables().Text(n.Country), "United States");
    EXPECT_EQ(tables().Text(n.Region), "North America");

    EXPECT_TRUE(tables().AirportTable.empty());  // record id 0x00AB is not this format's airport

    ASSERT_EQ(tables().IlsTable.size(), 1u);
    const auto& ils = tables().IlsTable[0];
    EXPECT_EQ(*ils.Ident, "ITST");
    EXPECT_EQ(*ils.Name, "Testfield Regional ILS RWY 18");
    EXPECT_NEAR(ils.Lat, 41.31184943, 1e-5);
    EXPECT_NEAR(ils.Lon, -89.15309158, 1e-5);
    EXPECT_EQ(ils.Elevation, 653);  // 199.339 m: 199 x 3.2809 = 652.9
    EXPECT_EQ(ils.Freq, 110.35f);
    EXPECT_NEAR(ils.LocHeading, 179.58, 1e-4);
    EXPECT_NEAR(ils.GsLat, 41.35104943, 1e-5);
    EXPECT_NEAR(ils.GsLon, -89.15309158, 1e-5);
    EXPECT_NEAR(ils.GsPitch, 3.0, 1e-6);
    EXPECT_EQ(*ils.Kind, "I");
    EXPECT_EQ(*ils.FileName, std::string(name).substr(0, 15));
  }
}

}  // namespace
}  // namespace kvt::test
