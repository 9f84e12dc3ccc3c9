// Check points inside the DAFIF readers: a long file gives the run a check
// point every few thousand records, and its reading ends at one once the
// run was cancelled there.
#include <gtest/gtest.h>

#include <functional>

#include "dafif/dafif_tables.h"
#include "dafif/dat/airway.h"
#include "dafif/dat/dafif_record.h"
#include "dafif/dat/intersection.h"
#include "dafif/dat/navaid.h"
#include "dafif/dat/procedure_legs.h"
#include "io/read_check_points.h"
#include "support/bytes.h"
#include "support/dafif_builder.h"
#include "support/recording_ui.h"

namespace kvt::dafif {
namespace {

using kvt::test::Bytes;

constexpr std::size_t kRecords = 10000;

std::string Repeated(const std::string& record) {
  std::string file;
  for (std::size_t k = 0; k < kRecords; ++k) file += record;
  return file;
}

// Passed-over segments are the airway reader's count of records read.
std::size_t PassedOver(const test::RecordingUi& ui) {
  for (const std::string& w : ui.warnings)
    if (w.starts_with("airway.dat: ")) return std::stoul(w.substr(12));
  return 0;
}

struct Case {
  const char* reader;
  std::string file;
  // Reads the file with the run's flag; gives how many records it took in.
  std::function<std::size_t(DafifTables&, std::span<const std::uint8_t>, test::RecordingUi&, const bool*)> read;
};

TEST(DafifReaderCheckPoints, ACancelAtACheckPointEndsTheFileThere) {
  const Case cases[] = {
      {"navaid.dat", Repeated(test::NavaidRecord({"ABC", '4', "XX", "A", "", "", 0, 0, ""})),
       [](DafifTables& t, auto bytes, auto& ui, const bool* flag) {
         ReadNavaidBytes(t, bytes, ui, flag);
         return t.Navaids.size();
       }},
      {"intersection.dat", Repeated(test::DafifRecord(kRecordLength, "01").Put(3, "ABCDE").str()),
       [](DafifTables& t, auto bytes, auto& ui, const bool* flag) {
         ReadIntersectionBytes(t, bytes, ui, flag);
         return t.IntersectionTable.size();
       }},
      {"airway.dat", Repeated(test::DafifRecord(kRecordLength, "01").Put(3, "V1").str()),
       [](DafifTables& t, auto bytes, auto& ui, const bool* flag) {
         t.IntersectionFileRead = true;  // no point is found: every segment is passed over and counted
         ReadAirwayBytes(t, bytes, ui, flag);
         return PassedOver(ui);
       }},
      {"airport.dat", Repeated(test::DafifRecord(kRecordLength, "12").Put(15, "1").str()),
       [](DafifTables& t, auto bytes, auto& ui, const bool* flag) {
         ReadSidStarBytes(t, bytes, ui, flag);
         return t.StarLegs.size();
       }},
  };
  for (const Case& c : cases) {
    // Not cancelled: read to the end, with a check point every few thousand records.
    {
      DafifTables t;
      test::RecordingUi ui;
      bool running = true;
      EXPECT_EQ(c.read(t, Bytes(c.file), ui, &running), kRecords) << c.reader;
      EXPECT_EQ(static_cast<std::size_t>(ui.yields), kRecords / kRecordsPerCheckPoint) << c.reader;
    }
    // Cancel confirmed at the second check point: the records before it stay.
    {
      DafifTables t;
      test::RecordingUi ui;
      bool running = true;
      ui.on_yield = [&](int n) {
        if (n == 2) running = false;
      };
      EXPECT_EQ(c.read(t, Bytes(c.file), ui, &running), 2 * kRecordsPerCheckPoint - 1) << c.reader;
      EXPECT_EQ(ui.yields, 2) << c.reader;
    }
  }
}

}  // namespace
}  // namespace kvt::dafif
