// The airport post-processing on many versions of one airport: each copy of
// the add-on file puts the airport, its runway ends and its ILS a little
// away from the others, so that no two copies share a place. The stages must
// grow as n log n in the copies (the counters show the time per copy).
#include <benchmark/benchmark.h>

#include <string>

#include "io/out_file.h"
#include "scenery/double_airports.h"
#include "scenery/ils_assignment.h"
#include "scenery/ils_doubles.h"
#include "scenery/region_tables.h"
#include "scenery/scenery_tables.h"
#include "support/silent_ui.h"

namespace {

using namespace kvt::scenery;

SceneryTables Versions(int copies) {
  SceneryTables t;
  for (int c = 0; c < copies; ++c) {
    // Within a few hundred metres of each other: every end reaches every ILS.
    const float shift = 0.00001f * static_cast<float>(c);
    for (const char* icao : {"EGLL", "EGLC", "EGKK"}) {
      AirportEntry a;
      a.Index = static_cast<std::int32_t>(t.AirportTable.size());
      a.Icao = icao;
      a.Name = std::string(icao) + " VERSION " + std::to_string(c);
      a.Country = "UNITED KINGDOM";
      a.State = "ENGLAND";
      a.City = "LONDON " + std::to_string(c % 7);
      a.Lat = 51.47f + shift;
      a.Lon = -0.45f + shift;
      for (int r = 0; r < 2; ++r) {
        RunwayEntry runway;
        runway.Icao = icao;
        runway.PrimaryEnd = r == 0 ? "09L" : "09R";
        runway.SecondaryEnd = r == 0 ? "27R" : "27L";
        runway.Lat = a.Lat - 0.01f * static_cast<float>(r);
        runway.Lon = a.Lon;
        runway.PrimaryIls = std::string("I") + icao[2] + icao[3] + (r == 0 ? "L" : "R");
        runway.SecondaryIls = std::string("I") + icao[3] + icao[2] + (r == 0 ? "R" : "L");
        a.Runways.push_back(runway);
        for (const ShortText<5>& ident : {runway.PrimaryIls, runway.SecondaryIls}) {
          IlsEntry ils;
          ils.Ident = ident;
          ils.Name = "ILS " + *ident;
          ils.Lat = runway.Lat;
          ils.Lon = runway.Lon + 0.03f;
          ils.FileName = "COPY" + std::to_string(c) + ".BGL";
          ils.Kind = "I";
          t.IlsTable.push_back(ils);
        }
      }
      a.RunwayCount = 2;
      t.AirportTable.push_back(a);
    }
  }
  t.DoubleAirports = {"EGLL", "EGLC", "EGKK"};
  return t;
}

void BM_PostProcessingOfVersions(benchmark::State& bench) {
  const int copies = static_cast<int>(bench.range(0));
  const SceneryTables input = Versions(copies);
  kvt::test::SilentUi ui;
  for (auto _ : bench) {
    bench.PauseTiming();
    SceneryTables t = input;
    kvt::OutFile none;  // not open: the records go nowhere
    bench.ResumeTiming();
    AssignIls2Airport(t, none, ui);
    Check4ILSDoubles(t, ui);
    MergeDoubleAirports(t, ui);
    FillCityTable(t, none, ui);
    benchmark::DoNotOptimize(t.AirportTable.size());
  }
  bench.SetComplexityN(copies);
}
BENCHMARK(BM_PostProcessingOfVersions)
    ->RangeMultiplier(2)
    ->Range(500, 8000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);

}  // namespace
