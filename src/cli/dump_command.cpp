#include <fmt/core.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "commands.h"
#include "file_problem.h"
#include "io/platform/console.h"
#include "io/platform/native_text.h"
#include "readback/database_dump.h"
#include "readback/database_kind.h"
#include "readback/decoded_record.h"
#include "readback_commands.h"

namespace kvt::cli {

namespace {

std::string Counted(std::size_t n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

// "8 records", or for GeoJSON "2 features from 8 records": a polygon's
// vertices are records of their own but parts of one feature.
std::string WrittenCount(readback::DumpFormat format, std::size_t written, std::size_t records) {
  if (format != readback::DumpFormat::GeoJson) return Counted(written, "record", "records");
  return Counted(written, "feature", "features") + " from " + Counted(records, "record", "records");
}

}  // namespace

int DumpCommand(const std::string& file, const std::string& format, const std::string& out, bool quiet) {
  readback::DumpFormat f;
  if (format == "json")
    f = readback::DumpFormat::Json;
  else if (format == "csv")
    f = readback::DumpFormat::Csv;
  else if (format == "geojson")
    f = readback::DumpFormat::GeoJson;
  else {
    fmt::print(stderr, "kvtdb dump: unknown format {} (csv, json or geojson)\n", format);
    return kExitUsage;
  }
  if (std::string problem = FileToReadProblem(file); !problem.empty()) {
    fmt::print(stderr, "kvtdb dump: {}\n", problem);
    return kExitFailed;
  }
  if (!readback::RecogniseDatabase(file)) {
    fmt::print(stderr,
               "kvtdb dump: {} is not named as one of the databases (such as Airport.kvt or vor.kvt), their .old "
               "backups or a user waypoint file (*.udb)\n",
               file);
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
  std::size_t written = 0;
  auto write = [&](std::ostream& o) {
    try {
      written = readback::WritePlannedDump(plan, o);
      return true;
    } catch (const readback::DecodeError& e) {  // the file changed since
      fmt::print(stderr, "kvtdb dump: {}: {}\n", file, e.what());
      return false;
    }
  };
  if (out.empty() || out == "-") {
    // The bytes a file would get; CSV ends its lines with CR LF itself.
    platform::SetBinaryOutput(stdout);
    if (!write(std::cout)) return kExitFailed;
    std::cout.flush();
    if (!std::cout) {
      fmt::print(stderr, "kvtdb dump: standard output cannot be written: {}\n", SystemReason(errno != 0 ? errno : EIO));
      return kExitFailed;
    }
    return kExitOk;
  }
  const std::filesystem::path native = platform::PathFromUtf8(out);
  errno = 0;
  std::ofstream o(native, std::ios::binary);
  if (!o) {
    fmt::print(stderr, "kvtdb dump: {} cannot be written: {}\n", out, SystemReason(errno != 0 ? errno : EIO));
    return kExitFailed;
  }
  errno = 0;
  const bool read = write(o);
  o.close();
  if (!read || !o) {
    const int error = errno;
    std::error_code ec;
    std::filesystem::remove(native, ec);  // a part of a dump would pass for all of it
    if (read) fmt::print(stderr, "kvtdb dump: {} cannot be written: {}\n", out, SystemReason(error != 0 ? error : EIO));
    return kExitFailed;
  }
  if (!quiet) fmt::print(stderr, "{}: {} written to {}\n", plan.database, WrittenCount(f, written, plan.records), out);
  return kExitOk;
}

}  // namespace kvt::cli
