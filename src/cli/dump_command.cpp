#include <fmt/core.h>

#include <fstream>
#include <iostream>

#include "commands.h"
#include "readback/database_reader.h"
#include "readback/dump_formats.h"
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
  readback::DecodedFile decoded;
  try {
    decoded = readback::ReadDatabase(file);
  } catch (const readback::DecodeError& e) {
    fmt::print(stderr, "kvtdb dump: {}: {}\n", file, e.what());
    return kExitFailed;
  }
  if (out.empty()) {
    readback::WriteDump(std::cout, decoded, f);
    std::cout.flush();
    return std::cout ? kExitOk : kExitFailed;
  }
  std::ofstream o(out, std::ios::binary);
  if (o) readback::WriteDump(o, decoded, f);
  o.close();
  if (!o) {
    fmt::print(stderr, "kvtdb dump: {} cannot be written\n", out);
    return kExitFailed;
  }
  fmt::print(stderr, "{}: {} records written to {}\n", decoded.database, decoded.records.size(), out);
  return kExitOk;
}

}  // namespace kvt::cli
