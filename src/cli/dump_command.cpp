#include <fmt/core.h>

#include <fstream>
#include <iostream>

#include "commands.h"
#include "inspect/database_reader.h"
#include "inspect/dump_formats.h"
#include "inspect_commands.h"

namespace kvt::cli {

int DumpCommand(const std::string& file, const std::string& format, const std::string& out) {
  inspect::DumpFormat f;
  if (format == "json")
    f = inspect::DumpFormat::Json;
  else if (format == "csv")
    f = inspect::DumpFormat::Csv;
  else if (format == "geojson")
    f = inspect::DumpFormat::GeoJson;
  else {
    fmt::print(stderr, "kvtdb dump: unknown format {} (csv, json or geojson)\n", format);
    return kExitFailed;
  }
  inspect::DecodedFile decoded;
  try {
    decoded = inspect::ReadDatabase(file);
  } catch (const inspect::DecodeError& e) {
    fmt::print(stderr, "kvtdb dump: {}: {}\n", file, e.what());
    return kExitFailed;
  }
  if (out.empty()) {
    inspect::WriteDump(std::cout, decoded, f);
    std::cout.flush();
    return std::cout ? kExitOk : kExitFailed;
  }
  std::ofstream o(out, std::ios::binary);
  if (o) inspect::WriteDump(o, decoded, f);
  o.close();
  if (!o) {
    fmt::print(stderr, "kvtdb dump: {} cannot be written\n", out);
    return kExitFailed;
  }
  fmt::print(stderr, "{}: {} records written to {}\n", decoded.database, decoded.records.size(), out);
  return kExitOk;
}

}  // namespace kvt::cli
