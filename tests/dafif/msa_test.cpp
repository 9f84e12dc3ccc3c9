// msa.dat -> msa.kvt.
#include "dafif/msa.h"

#include <gtest/gtest.h>

#include "dafif/dafif_tables.h"
#include "io/byte_cursor.h"
#include "support/dafif_builder.h"
#include "support/dafif_home.h"

namespace kvt::dafif {
namespace {

using test::DafifHome;
using test::MsaRecord;
using test::MsaSpec;
using test::WriteFile;

MsaSpec Msa(const char* a, double lat0 = 47.5, double lon0 = -8.25) {
  MsaSpec m;
  m.textA = a;
  m.textB = "B 12 ";
  m.lat[0] = lat0;
  m.lon[0] = lon0;
  m.lat[1] = 1;
  m.lon[1] = 2;
  m.lat[2] = -3;
  m.lon[2] = -4;
  m.lat[3] = 5.5;
  m.lon[3] = 6.25;
  m.textC = "C  0780";
  return m;
}

std::string Written(DafifHome& h) {
  MakeMSAFile(h.state.dafif, h.state.Files(), h.state.Databases(), h.state.dafif_run.flags.MsaInProgress, h.ui);
  return h.ReadDb("msa.kvt");
}

TEST(MakeMSAFile, RecordsInFileOrderWithTheirFields) {
  DafifHome h;
  h.WriteDafif("msa.dat", test::MsaFile({Msa("AAAAA1"), Msa(" B   2")}));
  std::string out = Written(h);
  ASSERT_EQ(out.size(), 2 * kMsaRecordSize);
  EXPECT_EQ(out.substr(0, 11), "AAAAA1B 12 ");
  EXPECT_EQ(out.substr(43, 7), "C  0780");
  EXPECT_EQ(out.substr(50, 11), " B   2B 12 ");
  ByteCursor c(std::span(reinterpret_cast<const std::uint8_t*>(out.data()), out.size()));
  c.Seek(11);
  const float expected[] = {47.5f, -8.25f, 1, 2, -3, -4, 5.5f, 6.25f};
  for (float v : expected) EXPECT_FLOAT_EQ(c.F32(), v);
  EXPECT_EQ(h.ui.status, "Done!");
  EXPECT_TRUE(h.state.dafif_run.flags.MsaInProgress);  // the run clears it
}

TEST(MakeMSAFile, RecordTypesAndWhatLiesBetweenRecords) {
  struct Case {
    const char* name;
    std::string input;
    std::vector<std::string> textA;  // of the records written
  };
  std::string r1 = MsaRecord(Msa("FIRST "));
  std::string r2 = MsaRecord(Msa("SECOND"));
  auto typed = [](std::string r, const char* type) { return r.replace(0, 2, type); };
  const Case cases[] = {
      {"line ends between records are stepped over", r1 + "\r\n" + r2 + "\r\n^^", {"FIRST ", "SECOND"}},
      {"type blank-one and one-blank", typed(r1, " 1") + typed(r2, "1 "), {"FIRST ", "SECOND"}},
      {"other types are stepped over two by two", "02" + std::string(140, 'X') + r2, {"SECOND"}},
      {"reading stops at the first ^^", r1 + "^^" + r2, {"FIRST "}},
      {"a last incomplete record is not a record", r1 + r2.substr(0, 100), {"FIRST "}},
      {"no record", "^^", {}},
      {"empty file", "", {}},
      {"a lone last byte", r1 + "0", {"FIRST "}},
  };
  for (const auto& c : cases) {
    DafifHome h;
    h.WriteDafif("msa.dat", c.input);
    std::string out = Written(h);
    ASSERT_EQ(out.size(), c.textA.size() * kMsaRecordSize) << c.name;
    for (std::size_t i = 0; i < c.textA.size(); ++i) EXPECT_EQ(out.substr(i * kMsaRecordSize, 6), c.textA[i]) << c.name;
  }
}

TEST(MakeMSAFile, BlankOrMalformedCoordinatesGiveZero) {
  DafifHome h;
  std::string r = MsaRecord(Msa("BLANK "));
  r.replace(14, 19, std::string(19, ' '));  // point 1 blank
  r.replace(33, 9, "NXX3015AB");            // point 2 latitude: degrees not digits
  h.WriteDafif("msa.dat", r);
  std::string out = Written(h);
  ASSERT_EQ(out.size(), kMsaRecordSize);
  ByteCursor c(std::span(reinterpret_cast<const std::uint8_t*>(out.data()), out.size()));
  c.Seek(11);
  EXPECT_EQ(c.F32(), 0.0f);
  EXPECT_EQ(c.F32(), 0.0f);
  EXPECT_FLOAT_EQ(c.F32(), 30 / 60.0f + 15 / 3600.0f);
}

TEST(MakeMSAFile, BackupRotationAndAnEmptyResult) {
  DafifHome h;
  WriteFile(h.Db("msa.kvt"), "previous");
  WriteFile(h.Db("msakvt.old"), "older");
  h.WriteDafif("msa.dat", test::MsaFile({}));
  EXPECT_EQ(Written(h), "");
  EXPECT_EQ(h.ReadDb("msakvt.old"), "previous");
}

TEST(MakeMSAFile, MissingInputTouchesNothing) {
  DafifHome h;
  WriteFile(h.Db("msa.kvt"), "previous");
  WriteFile(h.Db("msakvt.old"), "older");
  MakeMSAFile(h.state.dafif, h.state.Files(), h.state.Databases(), h.state.dafif_run.flags.MsaInProgress, h.ui);
  EXPECT_EQ(h.ReadDb("msa.kvt"), "previous");
  EXPECT_EQ(h.ReadDb("msakvt.old"), "older");
  EXPECT_EQ(h.ui.warnings.size(), 1u);
  EXPECT_TRUE(h.state.dafif_run.flags.MsaInProgress);
}

TEST(MakeMSAFile, CancelWhileReadingLeavesMsaKvtUntouched) {
  DafifHome h;
  WriteFile(h.Db("msa.kvt"), "previous");
  WriteFile(h.Db("msakvt.old"), "older");
  h.WriteDafif("msa.dat", test::MsaFile({Msa("A     "), Msa("B     "), Msa("C     ")}));
  h.ui.on_yield = [&](int n) {
    if (n == 2) {
      h.state.Cancel();
    }
  };
  MakeMSAFile(h.state.dafif, h.state.Files(), h.state.Databases(), h.state.dafif_run.flags.MsaInProgress, h.ui);
  EXPECT_FALSE(h.state.dafif_run.flags.MsaInProgress);
  EXPECT_EQ(h.ui.yields, 2);
  EXPECT_EQ(h.ReadDb("msa.kvt"), "previous");
  EXPECT_EQ(h.ReadDb("msakvt.old"), "older");
}

}  // namespace
}  // namespace kvt::dafif
