// Telling a DAFIF working file of its kind from an empty one, a saved web
// page or a file of another kind.
#include "dafif/dat/input_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "dafif/dat/dafif_files.h"
#include "support/sample_dafif.h"
#include "support/temp_folder.h"

namespace kvt::dafif {
namespace {

using namespace kvt::test;

InputCheck Check(std::string_view name, const std::string& bytes) {
  return CheckDafifBytes(name, {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
}

// Each file is of its kind and of no other.
void ExpectEachAcceptedUnderItsOwnNameOnly(const std::filesystem::path& folder) {
  std::map<std::string, std::string> files;
  for (const DafifWorkingFile& f : kDafifWorkingFiles) files[f.working] = ReadFile(folder / f.working);
  for (const auto& [own, bytes] : files) {
    for (const DafifWorkingFile& f : kDafifWorkingFiles) {
      SCOPED_TRACE(own + " read as " + f.working);
      const InputCheck check = Check(f.working, bytes);
      if (own == f.working) {
        EXPECT_GT(check.records, 0u);
        EXPECT_EQ(check.unparsed, 0u);
        EXPECT_EQ(Refusal(f.working, check), "");
      } else {
        EXPECT_NE(Refusal(f.working, check), "") << check.records << " records, " << check.unparsed << " not";
      }
    }
  }
}

TEST(InputCheck, EachSampleKindIsAcceptedUnderItsOwnNameOnly) {
  TempFolder t;
  WriteDafifFolder(t.str(), SampleDafifSet());
  ExpectEachAcceptedUnderItsOwnNameOnly(t.path());
}

// Real files hold more than the builders write: approach legs, route
// records of other types, fields the converters do not read.
TEST(InputCheck, EachRealKindIsAcceptedUnderItsOwnNameOnly) {
  const std::filesystem::path working = std::filesystem::path(KVT_REALDATA_DIR) / "dafif" / "working";
  if (!std::filesystem::exists(working / "navaid.dat")) GTEST_SKIP() << "no real DAFIF files at " << working;
  ExpectEachAcceptedUnderItsOwnNameOnly(working);
}

TEST(InputCheck, RefusalsAndWarningsSayWhatWasFound) {
  struct Case {
    const char* file;
    std::string bytes;
    std::string refusal;
    std::string warning;
  };
  TempFolder t;
  WriteDafifFolder(t.str(), SampleDafifSet());
  const std::string navaids = ReadFile(t / "navaid.dat");
  const std::size_t total = Check("navaid.dat", navaids).records;
  ASSERT_GE(total, 8u);
  // Seven navaids of twice the sample's whose latitude is not one: the
  // first five lines are named.
  std::string spoiled = navaids.substr(0, total * 202) + navaids;
  for (std::size_t line = 1; line <= 7; ++line) spoiled.replace((line - 1) * 202 + 89, 1, "X");
  const std::vector<Case> cases{
      {"navaid.dat", "", "holds no navaid record", ""},
      {"airport.dat", "", "holds no SID or STAR leg record", ""},
      // A lone partial record is no record.
      {"airway.dat", ReadFile(t / "airway.dat").substr(0, 141), "holds no airway segment record", ""},
      {"msa.dat", std::string(142 * 3, 'Y'), "holds no MSA record: its 3 records are of another kind", ""},
      {"navaid.dat", spoiled, "", "navaid.dat: 7 records do not parse (lines 1, 2, 3, 4, 5, ...)"},
      {"navaid.dat", navaids.substr(0, 202) + std::string(202 * 2, 'Y'),
       "holds mostly records of another kind: 2 of its 3 records are no navaid record", ""},
      {"navaid.dat", std::string(202, 'Y') + navaids.substr(0, 202), "",
       "navaid.dat: 1 record does not parse (line 1)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " of " + std::to_string(c.bytes.size()) + " bytes");
    const InputCheck check = Check(c.file, c.bytes);
    EXPECT_EQ(Refusal(c.file, check), c.refusal);
    if (c.refusal.empty()) {
      EXPECT_EQ(UnparsedWarning(c.file, check), c.warning);
    }
  }
}

}  // namespace
}  // namespace kvt::dafif
