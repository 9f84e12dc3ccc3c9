// The sample program folder examples/home: its DAFIF files and magvar.swf
// are those the sample description gives, and the DAFIF update converts them.
#include <gtest/gtest.h>

#include "dafif/dafif_tables.h"
#include "dafif/dafif_update.h"
#include "dafif/dat/dafif_files.h"
#include "io/text.h"
#include "support/dafif_home.h"
#include "support/dafif_run_log.h"
#include "support/sample_dafif.h"

namespace kvt::dafif {
namespace {

const std::filesystem::path kSampleHome = std::filesystem::path(KVT_SOURCE_DIR) / "examples" / "home";

TEST(SampleDafif, CommittedFilesMatchTheirDescription) {
  test::TempFolder t;
  test::WriteSampleProgramFiles(t.str());
  for (const char* name : {"Dafif/airport.dat", "Dafif/airspace.dat", "Dafif/airway.dat", "Dafif/intersection.dat",
                           "Dafif/msa.dat", "Dafif/navaid.dat", "magvar.swf"}) {
    EXPECT_TRUE(test::ReadFile(kSampleHome / name) == test::ReadFile(t / name))
        << name << " differs from the sample description: rebuild it with bench/make_sample_dafif";
  }
  EXPECT_EQ(test::ReadFile(kSampleHome / "magvar.swf").size(), 8u + 360 * 181 * 2);
}

TEST(SampleDafif, UpdateConvertsTheSample) {
  test::DafifHome h;
  for (const auto& e : std::filesystem::directory_iterator(kSampleHome / "Dafif"))
    std::filesystem::copy_file(e.path(), h.Dafif(e.path().filename().string()));
  std::filesystem::copy_file(kSampleHome / "magvar.swf", h.folder / "magvar.swf");
  ASSERT_TRUE(CheckDafifFiles(h.state.Files()));
  EXPECT_EQ(dafif::UpdateFromDafif(h.state.Run(h.ui)), RunEnd::Completed);
  EXPECT_TRUE(h.ui.warnings.empty()) << h.ui.warnings.front();
  // Five airspaces with boundaries; the one without is not written.
  EXPECT_EQ(h.state.dafif.AirspaceTable.size(), 6u);
  std::string airspaces = h.ReadDb("airspace.kvt");
  std::vector<std::string> written;
  for (std::size_t at = 0; at + 132 <= airspaces.size();) {
    written.push_back(airspaces.substr(at + 2, 7));
    auto count = static_cast<std::uint16_t>(static_cast<std::uint8_t>(airspaces[at + 130]) |
                                            (static_cast<std::uint8_t>(airspaces[at + 131]) << 8));
    at += 132 + 8 * static_cast<std::size_t>(static_cast<std::uint16_t>(count + 1));
  }
  EXPECT_EQ(written, (std::vector<std::string>{"SZ00001", "SZ00002", "SZ00003", "SZ00004", "SZ00006"}));
  EXPECT_EQ(h.ReadDb("msa.kvt").size(), 6 * 50u);
  EXPECT_EQ(h.ReadDb("vor.kvt").size(), 5 * 56u);  // types 1, 2, 4
  EXPECT_EQ(h.ReadDb("ndb.kvt").size(), 3 * 53u);  // types 5, 7
  EXPECT_NE(h.state.dafif.Navaids[0].MagVar, 0.0f);

  // Nine points on airways, three fixes (one tied to the VOR HOR).
  std::string fixes = h.ReadDb("fixes.kvt");
  ASSERT_EQ(fixes.size(), 3 * 48u);
  EXPECT_EQ(fixes.substr(0, 7), "SZESTIN");
  EXPECT_EQ(fixes.substr(48, 7), "SZHOREX");
  EXPECT_EQ(fixes.substr(96, 7), "SZZX502");
  EXPECT_FLOAT_EQ(h.state.dafif.FixTable[1].NavFreq, 112.1f);
  EXPECT_EQ(h.ReadDb("dijinter.kvt").size(), 9 * 56u + 9 * 26u);
  auto labels = [&](const char* db) {
    std::string f = h.ReadDb(db);
    std::vector<std::string> out;
    for (std::size_t at = 0; at + 30 <= f.size(); at += 30) out.push_back(f.substr(at, 8));
    return out;
  };
  EXPECT_EQ(labels("vicways.kvt"), (std::vector<std::string>{"A9      ", "A9>>    ", "A9>>    ", "R17>>   "}));
  EXPECT_EQ(labels("jetways.kvt"), (std::vector<std::string>{"UN850>> ", "UN850>> ", "A9>>    ", "<<Z50   "}));

  // Blocks: airport, runway, name and the idents of the legs written.
  auto blocks = [&](const char* db) {
    std::string f = h.ReadDb(db);
    std::vector<std::string> out;
    std::size_t at = 0;
    while (at + 56 <= f.size()) {
      std::string b =
          f.substr(at, 4) + " " + f.substr(at + 10, 5) + " " + std::string(Trim(f.substr(at + 15, 40))) + ":";
      auto count = static_cast<std::uint8_t>(f[at + 55]);
      at += 56;
      for (int i = 0; i < count && at + 61 <= f.size(); ++i, at += 61)
        b += " " + std::string(Trim(f.substr(at + 5, 10)));
      out.push_back(b);
    }
    EXPECT_EQ(at, f.size()) << db;
    return out;
  };
  EXPECT_EQ(blocks("star.kvt"), (std::vector<std::string>{
                                    "LSZX 14    BELUS1A.AMIKI: AMIKI GIPOL ZE ZX502",
                                    "LSZX 28    BELUS1A.AMIKI: AMIKI GIPOL ZE TRA",
                                    "LSZX 14    BELUS1A.BELUS: BELUS GIPOL ZE ZX502",
                                    "LSZX 28    BELUS1A.BELUS: BELUS GIPOL ZE TRA",
                                    "LSZX 00    KOGAN1B: KOGAN WIL HOR",
                                    "LSZY 00    HOR1C: EKRIT HOR",
                                }));
  EXPECT_EQ(blocks("sid.kvt"), (std::vector<std::string>{
                                   "LSZX 28    DEGES2K.KOGAN: ALB DEGES KOGAN",
                                   "LSZX 28    DEGES2K.MOLUS: ALB DEGES MOLUS",
                                   "LSZX 00    AMIKI3S.BELUS: GIPOL AMIKI BELUS",
                                   "LSZY 07    HOR2Y: HOR",
                                   "LSZY 25    HOR2Y: HOREX HOR",
                               }));
  // Kinds and positions of the fixes: a VOR, an NDB-DME, a point tied to a VOR.
  const DafifTables& t = h.state.dafif;
  ASSERT_EQ(t.StarRoutes.size(), 4 * 5u + 3 + 3);
  std::string star = h.ReadDb("star.kvt");
  std::size_t kogan = 4 * 56 + 16 * 61 + 56;
  EXPECT_EQ(star.substr(kogan + 61, 35), "N    WIL       WILDHAUS NDB-DME    ");
  EXPECT_EQ(star.substr(kogan + 122, 15), "V    HOR       ");

  auto log = test::ReadLines(h.folder / "KVTDBMGR_Dafif.LOG");
  log.erase(log.begin());
  EXPECT_EQ(log, test::kDafifRunLogLines);
  // All ten databases.
  for (const char* db : {"airspace.kvt", "msa.kvt", "fixes.kvt", "dijinter.kvt", "vicways.kvt", "jetways.kvt",
                         "vor.kvt", "ndb.kvt", "sid.kvt", "star.kvt"})
    EXPECT_TRUE(h.DbExists(db)) << db;
}

}  // namespace
}  // namespace kvt::dafif
