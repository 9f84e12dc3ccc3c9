// The record writers alone, on records held in memory: the bytes per second
// the database images are put together at, without the tables or the disk.
#include <benchmark/benchmark.h>

#include <vector>

#include "dafif/airspace.h"
#include "dafif/dafif_tables.h"
#include "dafif/kvt/fix_file.h"
#include "dafif/kvt/sid_star_files.h"
#include "io/record_writer.h"
#include "scenery/kvt/airport_ils_records.h"

namespace {

using namespace kvt;

constexpr int kRecords = 100000;

// One image per iteration into a writer kept between them, so its buffer is
// grown once; the bytes counted are one image's.
template <class Write>
void WriteImages(benchmark::State& bench, Write write) {
  RecordWriter w;
  for (auto _ : bench) {
    w.clear();
    write(w);
    benchmark::DoNotOptimize(w.view().data());
  }
  bench.SetBytesProcessed(static_cast<std::int64_t>(bench.iterations()) * static_cast<std::int64_t>(w.size()));
}

void BM_WriteFixRecords(benchmark::State& bench) {
  std::vector<dafif::FixEntry> fixes(kRecords);
  for (int i = 0; i < kRecords; ++i)
    fixes[i] = {"ED", "ABCDE", "SOME FIX NAME", 0, 50.0f + static_cast<float>(i) * 1e-4f, 8.5f, 2.0f};
  WriteImages(bench, [&](RecordWriter& w) {
    for (const dafif::FixEntry& f : fixes) dafif::WriteFixRecord(w, f);
  });
}
BENCHMARK(BM_WriteFixRecords)->Unit(benchmark::kMillisecond);

void BM_WriteAirportBlocks(benchmark::State& bench) {
  scenery::AirportEntry a;
  a.Icao = "EDDF";
  a.Name = "FRANKFURT MAIN";
  a.Country = "Germany";
  a.State = "Hessen";
  a.City = "Frankfurt";
  a.FileName = "AP_EUROPE";
  a.Runways.resize(3);
  a.Coms.resize(4);
  a.Parkings.resize(8);
  a.IlsList.resize(2);
  for (auto& r : a.Runways) r.Icao = "EDDF", r.PrimaryEnd = "07L", r.SecondaryEnd = "25R", r.Kind = "R";
  for (auto& c : a.Coms) c.Icao = "EDDF", c.Name = "TOWER";
  for (auto& p : a.Parkings) p.Icao = "EDDF";
  for (auto& i : a.IlsList) i.Ident = "IFRA", i.Name = "FRANKFURT", i.FileName = "AP_EUROPE", i.Kind = "I";
  constexpr int kAirports = kRecords / 10;
  WriteImages(bench, [&](RecordWriter& w) {
    for (int n = 0; n < kAirports; ++n) {
      scenery::WriteAirportRecord(w, a);
      for (const auto& r : a.Runways) scenery::WriteRunwayRecord(w, r);
      for (const auto& c : a.Coms) scenery::WriteComRecord(w, c);
      for (const auto& p : a.Parkings) scenery::WriteParkingRecord(w, p);
      for (const auto& i : a.IlsList) scenery::WriteIlsRecord(w, i);
    }
  });
}
BENCHMARK(BM_WriteAirportBlocks)->Unit(benchmark::kMillisecond);

void BM_WriteAirspaceHeaders(benchmark::State& bench) {
  dafif::AirspaceHeader h;
  h.Ident = "EDR123";
  h.TextA = "R";
  h.TextB = "RESTRICTED AREA";
  h.TextD = "GND";
  h.TextF = "FL100";
  WriteImages(bench, [&](RecordWriter& w) {
    for (int n = 0; n < kRecords; ++n) {
      dafif::WriteAirspaceHeader(w, h);
      for (int p = 0; p < 4; ++p) dafif::WriteAirspacePoint(w, h.Label);
    }
  });
}
BENCHMARK(BM_WriteAirspaceHeaders)->Unit(benchmark::kMillisecond);

void BM_WriteRouteLegs(benchmark::State& bench) {
  dafif::RouteLegRecord leg;
  leg.FixKind = "I";
  leg.FixIdent = "DF123";
  leg.FixName = "FIX NAME";
  WriteImages(bench, [&](RecordWriter& w) {
    for (int n = 0; n < kRecords; ++n) dafif::WriteRouteLeg(w, leg);
  });
}
BENCHMARK(BM_WriteRouteLegs)->Unit(benchmark::kMillisecond);

}  // namespace
