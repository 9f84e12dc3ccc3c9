#pragma once
// The place-name tables derived from the airport table: Region.kvt,
// Country.kvt, State.kvt and City.kvt. Every stage reads all airport
// entries, the merged-away ones ("#" Icao) included.
#include <cstdint>
#include <vector>

#include "io/out_file.h"
#include "io/progress.h"
#include "io/record_writer.h"
#include "scenery/scenery_tables.h"

namespace kvt::scenery {

// One region: 1, "World".
void FillRegionTable(const SceneryTables& t, OutFile& db, Progress& ui);
// Distinct countries (trimmed, case ignored) in order of first appearance,
// each as its first airport spells it; header = count - 1.
void FillCountryTable(const SceneryTables& t, OutFile& db, Progress& ui);
// Distinct (state, country) pairs in order of first appearance; the header
// counts every pair - 1, the pairs with state "0" are not written.
void FillStateTable(const SceneryTables& t, OutFile& db, Progress& ui);
// City + state + country of every airport, sorted by character codes,
// repeats dropped; header = AirportLast. Hides the progress bar.
void FillCityTable(const SceneryTables& t, OutFile& db, Progress& ui);

// Each Fill...Table in two halves: what the table holds, worked out from
// the airport table alone (no Ui, no file), and its stage shown on `ui` and
// written, as the Fill...Table does. The city table is held as the airport
// positions whose places it lists, in its order: its image is large.
RecordWriter CountryTableImage(const SceneryTables& t);
RecordWriter StateTableImage(const SceneryTables& t);
std::vector<std::uint32_t> CityTableOrder(const SceneryTables& t);
void WriteCountryTable(const SceneryTables& t, const RecordWriter& image, OutFile& db, Progress& ui);
void WriteStateTable(const SceneryTables& t, const RecordWriter& image, OutFile& db, Progress& ui);
void WriteCityTable(const SceneryTables& t, const std::vector<std::uint32_t>& cities, OutFile& db, Progress& ui);

}  // namespace kvt::scenery
