// Any file through the decoders behind dump, diff and preview, which open
// whatever file a user names. The first byte picks the kind of database the
// rest is read as. What decodes must compare equal to itself and write in
// every dump format.
#include <cstdint>
#include <ostream>
#include <span>
#include <streambuf>

#include "fuzz_target.h"
#include "readback/database_reader.h"
#include "readback/dump_formats.h"
#include "readback/record_diff.h"
#include "sample_databases.h"
#include "support/temp_folder.h"

namespace {

using namespace kvt::readback;

class NullBuffer : public std::streambuf {
 protected:
  int overflow(int c) override { return c == traits_type::eof() ? 0 : c; }
  std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

const DecodedFile& SampleRouteGraph() {
  static const DecodedFile graph = [] {
    const std::string bytes = kvt::test::ReadFile(kvt::fuzz::SampleDatabaseFolder() / "dijinter.kvt");
    return DecodeDatabase(DatabaseKind::RouteGraph, "dijinter.kvt",
                          {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
  }();
  return graph;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const auto kind = static_cast<DatabaseKind>(data[0] % (static_cast<int>(DatabaseKind::UserWaypoints) + 1));
  const std::string name = kind == DatabaseKind::UserWaypoints ? "userwp.udb" : [&] {
    for (const auto& d : kDatabases)
      if (d.kind == kind) return std::string(d.file);
    return std::string();
  }();
  const bool drawing = kind == DatabaseKind::VictorAirways || kind == DatabaseKind::JetAirways;
  const DecodedFile* graph = drawing ? &SampleRouteGraph() : nullptr;
  DecodedFile file;
  try {
    file = DecodeDatabase(kind, name, std::span<const std::uint8_t>(data + 1, size - 1), graph);
  } catch (const DecodeError&) {
    return 0;
  }
  if (!DiffRecords(file, file).Same()) __builtin_trap();
  NullBuffer sink;
  std::ostream out(&sink);
  for (DumpFormat format : {DumpFormat::Json, DumpFormat::Csv, DumpFormat::GeoJson}) WriteDump(out, file, format);
  return 0;
}
