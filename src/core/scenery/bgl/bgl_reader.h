#pragma once
// The scenery reader: one compiled scenery file (BGL) at a time.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace kvt {
struct AirportDatabases;
struct RunLog;
class Progress;
}  // namespace kvt

namespace kvt::scenery {

struct SceneryTables;

// What the caller knows about the file being read.
struct BglFileInfo {
  std::string BglFileName;      // name without folder
  std::int32_t AreaNumber = 0;  // layer of the area
  bool IsStockArea = false;
};

// What reading one file cost beyond its records: each name list is decoded
// once however many subsection entries point at it.
struct BglReadWork {
  std::size_t NameListDecodes = 0;
};

// The file's format mark, first 16 bits of the file.
inline constexpr std::uint16_t kBglFormatMark = 0x0201;

// Reads the file's name lists, then its airport, VOR/ILS and marker
// sections, into the tables and the airport databases; accepted airports
// are logged.
// 0 when the file was read (also when a fault ended its reading early: what
// was read stays and the file is named through ui.Warn), -1 for a wrong
// format mark (nothing read). `path` only names the file in warnings.
// Every few thousand records the reading gives the run a check point
// (ui.Yield) and ends there, quietly, once `run_flag` (the run's
// AirportInProgress) was cleared; without a flag it reads to the end.
// `work`, when given, adds up what the reading cost.
int ReadBglSections(SceneryTables& tables, AirportDatabases& dbs, RunLog& log, Progress& ui, const BglFileInfo& info,
                    const std::string& path, std::span<const std::uint8_t> bytes, const bool* run_flag = nullptr,
                    BglReadWork* work = nullptr);

}  // namespace kvt::scenery
