#include <fmt/core.h>

#include <fstream>
#include <iostream>

#include "commands.h"
#include "readback/database_dump.h"
#include "readback/decoded_record.h"
#include "readback_commands.h"

namespace kvt::cli {

int DumpCommand(const std::string& file, const std::string& format, const std::string& out) {
  readback::DumpFormat f;
  if (format == "json")
    f = readback::DumpFormat::Json;
  else if (format == "csv")
    f = readback::DumpFormat::Csv;
  else if (format == "geojson")
    f = readback::DumpFormat::GeoJson;
  else {
    fmt::print(stderr, "kvtdb dump: unknown format {} (csv, json or geojson)\n", format);
    return kExitFailed;
  }
  // Checked whole first: a file that cannot be read gives no output at all.
  readback::DumpPlan plan;
  try {
    plan = readback::PlanDump(file, f);
  } catch (const readback::DecodeError& e) {
    fmt::print(stderr, "kvtdb dump: {}: {}\n", file, e.what());
    return kExitFailed;
  }
  // Written as it is read again: the records are never held all at once.
  auto write = [&](std::ostream& o) {
    try {
      readback::WritePlannedDump(plan, o);
      return true;
    } catch (const readback::DecodeError& e) {  // the file changed since
      fmt::print(stderr, "kvtdb dump: {}: {}\n", file, e.what());
      return false;
    }
  };
  if (out.empty()) {
    if (!write(std::cout)) return kExitFailed;
    std::cout.flush();
    return std::cout ? kExitOk : kExitFailed;
  }
  std::ofstream o(out, std::ios::binary);
  if (o && !write(o)) return kExitFailed;
  o.close();
  if (!o) {
    fmt::print(stderr, "kvtdb dump: {} cannot be written\n", out);
    return kExitFailed;
  }
  fmt::print(stderr, "{}: {} records written to {}\n", plan.database, plan.records, out);
  return kExitOk;
}

}  // namespace kvt::cli
