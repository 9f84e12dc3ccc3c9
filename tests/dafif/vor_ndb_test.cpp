// vor.kvt and ndb.kvt from the navaid table.
#include "dafif/kvt/vor_ndb.h"

#include <gtest/gtest.h>

#include "dafif/dafif_tables.h"
#include "dafif/dat/navaid.h"
#include "io/byte_cursor.h"
#include "io/record_writer.h"
#include "support/bytes.h"
#include "support/dafif_builder.h"
#include "support/dafif_home.h"

namespace kvt::dafif {
namespace {

using kvt::test::Bytes;

using test::DafifHome;
using test::NavaidSpec;
using test::WriteFile;

NavaidSpec Nav(std::string ident, char type, std::string name = "NAME") {
  NavaidSpec n;
  n.ident = std::move(ident);
  n.type = type;
  n.country = "GM";
  n.name = std::move(name);
  n.freq = "0113500M";
  n.lat = 50.5;
  n.lon = -8.25;
  n.elevation = "00420";
  return n;
}

TEST(VorNdbRecords, SizesAndLayout) {
  NavaidEntry e;
  e.Ident = "VOR ";
  e.Name = "TWENTY-FIVE CHARACTERS XY";
  e.Type = "4";
  e.Lat = 50.5f;
  e.Lon = -8.25f;
  e.Freq = 113.5f;
  e.MagVar = 1.25f;
  e.Elevation = -7;
  RecordWriter vor;
  WriteVorRecord(vor, MakeVorRecord(e));
  ASSERT_EQ(vor.size(), kVorRecordSize);
  std::string v(vor.bytes().begin(), vor.bytes().end());
  EXPECT_EQ(v.substr(0, 30), "VOR       TWENTY-FIVE CHARACTE");
  ByteCursor c(vor.bytes());
  c.Seek(30);
  EXPECT_EQ(c.F32(), 50.5f);
  EXPECT_EQ(c.F32(), -8.25f);
  EXPECT_EQ(c.F32(), 113.5f);
  EXPECT_EQ(c.F32(), 1.25f);
  EXPECT_EQ(c.I32(), -7);
  EXPECT_EQ(c.I16(), 4);
  EXPECT_EQ(c.I16(), 0);
  EXPECT_EQ(c.I16(), 0);

  e.Type = "5";
  e.Name = "ABC";
  RecordWriter ndb;
  WriteNdbRecord(ndb, MakeNdbRecord(e));
  ASSERT_EQ(ndb.size(), kNdbRecordSize);
  std::string n(ndb.bytes().begin(), ndb.bytes().end());
  EXPECT_EQ(n.substr(0, 30), "VOR       ABC                 ");
  EXPECT_EQ(n.substr(0, 50), v.substr(0, 10) + "ABC" + std::string(17, ' ') + v.substr(30, 20));
  EXPECT_EQ(n.substr(50), "5  ");
}

TEST(WriteVorNdbFiles, TypesChooseTheFileInTableOrder) {
  DafifHome h;
  WriteFile(h.Db("vor.kvt"), "previous vor");
  WriteFile(h.Db("vorkvt.old"), "older vor");
  std::vector<NavaidSpec> navs = {Nav("V1", '1'), Nav("V2", '2'), Nav("T3", '3'), Nav("V4", '4'),
                                  Nav("N5", '5'), Nav("V6", '6'), Nav("N7", '7'), Nav("V8", '8'),
                                  Nav("D9", '9'), Nav("VB", ' '), Nav("VX", 'X')};
  h.WriteDafif("navaid.dat", test::NavaidFile(navs));
  ReadNavaid(h.state.dafif, h.state.Files(), h.ui);
  WriteVorNdbFiles(h.state.dafif, h.state.Databases(), h.ui);
  EXPECT_EQ(h.ui.status, "vor.kvt and ndb.kvt done!");
  EXPECT_EQ(h.ReadDb("vorkvt.old"), "previous vor");
  EXPECT_FALSE(h.DbExists("ndbkvt.old"));

  std::string vor = h.ReadDb("vor.kvt"), ndb = h.ReadDb("ndb.kvt");
  ASSERT_EQ(vor.size(), 7 * kVorRecordSize);
  ASSERT_EQ(ndb.size(), 2 * kNdbRecordSize);
  // navaid.dat is in country and type order: the blank type comes first.
  const char* vor_idents[] = {"VB", "V1", "V2", "V4", "V6", "V8", "VX"};
  const std::int16_t vor_types[] = {0, 1, 2, 4, 6, 8, 0};
  ByteCursor c(Bytes(vor));
  for (std::size_t i = 0; i < 7; ++i) {
    EXPECT_EQ(vor.substr(i * kVorRecordSize, 10), std::string(vor_idents[i]) + std::string(8, ' '));
    c.Seek(i * kVorRecordSize + 50);
    EXPECT_EQ(c.I16(), vor_types[i]) << vor_idents[i];
  }
  EXPECT_EQ(ndb.substr(0, 10), "N5        ");
  EXPECT_EQ(ndb.substr(50, 3), "5  ");
  EXPECT_EQ(ndb.substr(kNdbRecordSize, 10), "N7        ");
  EXPECT_EQ(ndb.substr(kNdbRecordSize + 50, 3), "7  ");
}

TEST(WriteVorNdbFiles, EmptyTableGivesEmptyFilesAfterTheBackup) {
  DafifHome h;
  WriteFile(h.Db("vor.kvt"), "previous vor");
  WriteFile(h.Db("ndb.kvt"), "previous ndb");
  h.WriteDafif("navaid.dat", test::NavaidFile({}));
  ReadNavaid(h.state.dafif, h.state.Files(), h.ui);
  WriteVorNdbFiles(h.state.dafif, h.state.Databases(), h.ui);
  EXPECT_EQ(h.ReadDb("vor.kvt"), "");
  EXPECT_EQ(h.ReadDb("ndb.kvt"), "");
  EXPECT_EQ(h.ReadDb("vorkvt.old"), "previous vor");
  EXPECT_EQ(h.ReadDb("ndbkvt.old"), "previous ndb");
}

TEST(WriteVorNdbFiles, TableLeftEmptyForWantOfNavaidDatTouchesNothing) {
  DafifHome h;
  WriteFile(h.Db("vor.kvt"), "previous vor");
  WriteFile(h.Db("vorkvt.old"), "older vor");
  ReadNavaid(h.state.dafif, h.state.Files(), h.ui);  // no navaid.dat
  WriteVorNdbFiles(h.state.dafif, h.state.Databases(), h.ui);
  EXPECT_EQ(h.ReadDb("vor.kvt"), "previous vor");
  EXPECT_EQ(h.ReadDb("vorkvt.old"), "older vor");
  EXPECT_FALSE(h.DbExists("ndb.kvt"));
  EXPECT_EQ(h.ui.warnings.size(), 1u);
}

TEST(WriteVorNdbFiles, BackupThatCannotBeReplacedEndsTheWriterWithAWarning) {
  DafifHome h;
  WriteFile(h.Db("vor.kvt"), "previous vor");
  std::filesystem::create_directory(h.Db("vorkvt.old"));  // in the way of the rename
  h.WriteDafif("navaid.dat", test::NavaidFile({Nav("V1", '1')}));
  ReadNavaid(h.state.dafif, h.state.Files(), h.ui);
  WriteVorNdbFiles(h.state.dafif, h.state.Databases(), h.ui);
  EXPECT_EQ(h.ReadDb("vor.kvt"), "previous vor");
  EXPECT_FALSE(h.DbExists("ndb.kvt"));
  ASSERT_EQ(h.ui.warnings.size(), 1u);
  EXPECT_EQ(h.state.io_failures, 1);
}

}  // namespace
}  // namespace kvt::dafif
