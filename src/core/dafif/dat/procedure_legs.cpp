#include "dafif/dat/procedure_legs.h"

#include <string>

#include "dafif/dafif_tables.h"
#include "dafif/dat/dafif_input.h"
#include "dafif/dat/dafif_record.h"
#include "dafif/dat/intersection.h"
#include "dafif/dat/navaid.h"
#include "dafif/point_index.h"
#include "geo/numeric.h"
#include "io/byte_cursor.h"
#include "io/progress.h"
#include "io/read_check_points.h"
#include "io/text.h"

namespace kvt::dafif {

namespace {

constexpr int kLegRecordType = 12;

// The name as read, cut before the first blank inside it (ABCD1A RNAV gives
// ABCD1A). The blank is found in the trimmed name but the cut is made in the
// name as read.
std::string ProcedureName(std::string_view name) {
  std::string_view trimmed = Trim(name);
  std::size_t blank = trimmed.find(' ');
  return PadRight(blank == std::string_view::npos ? name : name.substr(0, blank), 28);
}

void SetPosition(ProcedureLeg& leg, float marker) { leg.Lat = leg.Lon = leg.Freq = leg.MagVar = marker; }

// Room for the legs that the plain "12" records of each procedure type
// promise: the tables of the largest file then grow without copies.
void ReserveLegTables(DafifTables& t, std::span<const std::uint8_t> bytes) {
  std::size_t stars = 0, sids = 0;
  for (std::size_t at = 0; at + kRecordLength <= bytes.size(); at += kRecordLength) {
    if (bytes[at] != '1' || bytes[at + 1] != '2') continue;
    stars += bytes[at + 14] == '1';
    sids += bytes[at + 14] == '2';
  }
  t.StarLegs.reserve(stars);
  t.SidLegs.reserve(sids);
}

}  // namespace

ProcedureLeg ParseProcedureLeg(const DafifTables& t, const PointIndex& points, std::string_view rec, bool star) {
  ProcedureLeg leg;
  leg.Airport = PadRight(Column(rec, 4, 4), 4);
  leg.ProcType = PadRight(Column(rec, 15, 1), 1);
  leg.ProcName = ProcedureName(Column(rec, 16, 28));
  leg.Transition = PadRight(Column(rec, 45, 5), 5);
  leg.SeqNo = FieldInt16(Column(rec, 50, 5));
  leg.RouteType = FieldInt16(Column(rec, 44, 1));
  leg.FixIdent = PadRight(Column(rec, 57, 8), 8);
  leg.FixCountry = PadRight(Column(rec, 65, 2), 2);
  leg.DescCode = PadRight(Column(rec, 67, 4), 4);

  const char L = leg.DescCode[0];
  if (star) {
    if (L == 'T' || L == 'V') leg.FixKind = PadRight("V", 5);
    if (L == 'N') leg.FixKind = PadRight("N", 5);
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
      leg.FixName = PadRight(e.Name, 20);
      leg.FixKind = PadRight(L == 'N' ? "N" : "V", 5);
      return leg;
    }
  }

  // An intersection, or a navaid not found for this airport's region.
  leg.FixKind = PadRight("I", 5);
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
  leg.FixName = PadRight(e.Name, 20);
  return leg;
}

bool RepeatsFix(const ProcedureLeg& leg, const ProcedureLeg& before) {
  return leg.ProcName == before.ProcName && leg.Transition == before.Transition && leg.FixIdent == before.FixIdent;
}

void ReadSidStarBytes(DafifTables& t, std::span<const std::uint8_t> bytes, Progress& ui, const bool* run_flag) {
  t.StarLegs.clear();
  t.SidLegs.clear();
  ReserveLegTables(t, bytes);
  auto append = [&](std::vector<ProcedureLeg>& table, ProcedureLeg leg) {
    if (!table.empty() && RepeatsFix(leg, table.back())) leg.Lat = SkipLegMarker;
    table.push_back(std::move(leg));
  };

  const PointIndex points = BuildPointIndex(t.IntersectionTable);
  std::size_t n = 0;
  ReadCheckPoints check_points(ui, run_flag);
  ByteCursor in(bytes);
  while (in.left() >= 2) {  // a lone last byte is no record type
    if (!check_points.Next()) break;
    std::size_t start = in.pos();
    if (in.left() < kRecordLength) {
      ui.Warn("airport.dat ends inside a record; its last " + std::to_string(in.left()) + " bytes are passed over");
      break;
    }
    double type = geo::NumericValue(AsText(in.Bytes(2, "airport record type")));
    if (n % 1000 == 0) ui.SetStatus("Reading Airport File...\rRecord: " + std::to_string(n));
    // Other records are passed over without being looked at.
    in.Skip(kRecordLength - 2, "airport record");
    if (type == kLegRecordType) {
      std::string_view rec = AsText(bytes.subspan(start, kRecordLength));
      double proc_type = geo::NumericValue(Column(rec, 15, 1));
      if (proc_type == 1) append(t.StarLegs, ParseProcedureLeg(t, points, rec, true));
      if (proc_type == 2) append(t.SidLegs, ParseProcedureLeg(t, points, rec, false));
    }
    if (type > kLegRecordType) break;
    ++n;
  }
}

void ReadSidStarFile(DafifTables& t, const ProgramFiles& files, Progress& ui, const bool* run_flag) {
  t.AirportFileRead = ReadDafifInput(
      files, ui, "airport.dat", "no SIDs and STARs are read; sid.kvt and star.kvt are left as they are", t.OtherInput);
  ReadSidStarBytes(t, t.OtherInput.bytes, ui, run_flag);
  // The largest file and the run's last read: its storage goes before the
  // routes are built.
  t.OtherInput = {};
}

}  // namespace kvt::dafif
