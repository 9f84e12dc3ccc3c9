#include "dafif/dat/procedure_legs.h"

#include <string>
#include <vector>

#include "dafif/dafif_tables.h"
#include "dafif/dat/dafif_input.h"
#include "dafif/dat/dafif_record.h"
#include "dafif/dat/intersection.h"
#include "dafif/dat/navaid.h"
#include "dafif/dat/record_window.h"
#include "dafif/point_index.h"
#include "geo/numeric.h"
#include "io/block_input.h"
#include "io/chunked_work.h"
#include "io/progress.h"
#include "io/read_check_points.h"
#include "io/text.h"

namespace kvt::dafif {

namespace {

constexpr int kLegRecordType = 12;

// The name as read, cut before the first blank inside it (ABCD1A RNAV gives
// ABCD1A). The blank is found in the trimmed name but the cut is made in the
// name as read.
std::string_view ProcedureName(std::string_view name) {
  std::string_view trimmed = Trim(name);
  std::size_t blank = trimmed.find(' ');
  return blank == std::string_view::npos ? name : name.substr(0, blank);
}

void SetPosition(ProcedureLeg& leg, float marker) { leg.Lat = leg.Lon = leg.Freq = leg.MagVar = marker; }

}  // namespace

ProcedureLeg ParseProcedureLeg(const DafifTables& t, const PointIndex& points, std::string_view rec, bool star) {
  ProcedureLeg leg;
  // The fixed-width fields cut and pad with blanks as they are assigned.
  leg.Airport = Column(rec, 4, 4);
  leg.ProcType = Column(rec, 15, 1);
  leg.ProcName = ProcedureName(Column(rec, 16, 28));
  leg.Transition = Column(rec, 45, 5);
  leg.SeqNo = FieldInt16(Column(rec, 50, 5));
  leg.RouteType = FieldInt16(Column(rec, 44, 1));
  leg.FixIdent = Column(rec, 57, 8);
  leg.FixCountry = Column(rec, 65, 2);
  leg.DescCode = Column(rec, 67, 4);

  const char L = leg.DescCode[0];
  if (star) {
    if (L == 'T' || L == 'V') leg.FixKind = "V";
    if (L == 'N') leg.FixKind = "N";
  }
  // Runway and airport points, and legs without a fix, have nothing to show.
  if (L == 'A' || L == 'G' || Trim(leg.FixIdent).empty() || Trim(leg.DescCode).empty()) {
    SetPosition(leg, NoFixMarker);
    return leg;
  }

  const std::string_view nav_type = Column(rec, 76, 1);
  if (nav_type != " " && !nav_type.empty() && (L == 'N' || L == 'T' || L == 'V')) {
    std::int32_t n = FindNavaid(t, leg.FixCountry.str().append(nav_type), Trim(leg.FixIdent),
                                std::string_view(leg.Airport).substr(0, 2), true);
    if (n >= 0) {
      const NavaidEntry& e = t.Navaids[static_cast<std::size_t>(n)];
      leg.Freq = e.Freq;
      leg.Lat = e.Lat;
      leg.Lon = e.Lon;
      leg.MagVar = e.MagVar;
      leg.FixName = e.Name;
      leg.FixKind = L == 'N' ? "N" : "V";
      return leg;
    }
  }

  // An intersection, or a navaid not found for this airport's region.
  leg.FixKind = "I";
  std::int32_t i = FindInPointIndex(points, leg.FixIdent.substr(0, 5), leg.FixCountry.view());
  if (i < 0) {
    SetPosition(leg, SkipLegMarker);
    return leg;
  }
  const IntersectionEntry& e = t.IntersectionTable[static_cast<std::size_t>(i)];
  leg.Freq = e.NavFreq;
  leg.Lat = e.Lat;
  leg.Lon = e.Lon;
  leg.MagVar = e.MagVar;
  leg.FixName = e.Name;
  return leg;
}

bool RepeatsFix(const ProcedureLeg& leg, const ProcedureLeg& before) {
  return leg.ProcName == before.ProcName && leg.Transition == before.Transition && leg.FixIdent == before.FixIdent;
}

namespace {

void ReadSidStarRecords(DafifTables& t, BlockInput& in, Progress& ui, const bool* run_flag) {
  t.StarLegs.clear();
  t.SidLegs.clear();

  // The fixes' index is built on a side task while the first window is
  // gathered; its room is taken here.
  PointIndexRoom room = ReservePointIndex(t.IntersectionTable.size());
  const PointIndex& points = room.index;
  SideTask indexing;
  indexing.Start([&] { FillPointIndex(room, t.IntersectionTable); });
  // Parsing looks up each leg's fix, and at world size the look-ups wait on
  // memory: the legs are parsed over the cores and join their tables in
  // file order.
  auto window = MakeRecordWindow<ProcedureLeg>(
      [&](std::string_view rec) { return ParseProcedureLeg(t, points, rec, rec[14] == '1'); },
      [&](ProcedureLeg& leg) {
        std::vector<ProcedureLeg>& table = leg.ProcType == "1" ? t.StarLegs : t.SidLegs;
        if (!table.empty() && RepeatsFix(leg, table.back())) leg.Lat = SkipLegMarker;
        table.push_back(leg);
      },
      [&] { indexing.Wait(); });
  std::size_t n = 0;
  ReadCheckPoints check_points(ui, run_flag);
  while (in.left() >= 2) {  // a lone last byte is no record type
    if (!check_points.Next()) break;
    const std::string_view rec = AsText(in.Peek(kRecordLength));
    if (in.failed()) break;
    if (rec.size() < kRecordLength) {
      ui.Warn("airport.dat ends inside a record; its last " + std::to_string(in.left()) + " bytes are passed over");
      break;
    }
    double type = RecordType(rec);
    if (n % 1000 == 0) ui.SetStatus("Reading Airport File...\rRecord: " + std::to_string(n));
    // Other records are passed over without being looked at.
    in.Skip(kRecordLength);
    if (type == kLegRecordType) {
      // One character: 1 or 2 is the only text that reads as that number.
      const char proc_type = rec[14];
      if (proc_type == '1' || proc_type == '2') window.Add(rec);
    }
    if (type > kLegRecordType) break;
    ++n;
  }
  window.Flush();
}

}  // namespace

void ReadSidStarBytes(DafifTables& t, std::span<const std::uint8_t> bytes, Progress& ui, const bool* run_flag) {
  BlockInput input(bytes);
  ReadSidStarRecords(t, input, ui, run_flag);
}

void ReadSidStarFile(DafifTables& t, const ProgramFiles& files, Progress& ui, const bool* run_flag) {
  constexpr const char* kLeft = "no SIDs and STARs are read; sid.kvt and star.kvt are left as they are";
  BlockInput input(t.BlockStorage);
  t.AirportFileRead =
      ReadWholeDafifFile(files, ui, "airport.dat", kLeft, input, [&] { ReadSidStarRecords(t, input, ui, run_flag); });
  if (!t.AirportFileRead) {
    t.StarLegs.clear();
    t.SidLegs.clear();
  }
}

}  // namespace kvt::dafif
