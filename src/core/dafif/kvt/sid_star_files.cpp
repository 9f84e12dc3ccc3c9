#include "dafif/kvt/sid_star_files.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "dafif/dafif_tables.h"
#include "dafif/kvt/dafif_database_names.h"
#include "io/chunked_work.h"
#include "io/database_file.h"
#include "io/progress.h"
#include "io/record_writer.h"
#include "io/text.h"

namespace kvt::dafif {

std::string RunwayField(std::string_view transition) {
  if (transition.substr(0, 2) == "RW")
    return PadRight(transition.substr(std::min<std::size_t>(2, transition.size()), 3), 5);
  return PadRight("00", 5);
}

RouteHeaderRecord MakeRouteHeader(const ProcedureLeg& last, std::uint8_t count) {
  return {last.Airport, RunwayField(last.Transition), last.ProcName, count};
}

RouteLegRecord MakeRouteLeg(const ProcedureLeg& leg) {
  RouteLegRecord r;
  r.FixKind = leg.FixKind;
  r.FixIdent = leg.FixIdent;
  r.FixName = leg.FixName;
  r.Lat = leg.Lat;
  r.Lon = leg.Lon;
  r.Freq = leg.Freq;
  r.MagVar = leg.MagVar;
  return r;
}

void WriteRouteHeader(RecordWriter& w, const RouteHeaderRecord& r) {
  WriteRecord<kRouteHeaderLayout>(w, r.Airport, r.Runway, r.ProcName, r.LegCount);
}

void WriteRouteLeg(RecordWriter& w, const RouteLegRecord& r) {
  WriteRecord<kRouteLegLayout>(w, r.FixKind, r.FixIdent, r.FixName, r.Lat, r.Lon, r.Freq, r.MagVar, r.Spare1, r.Spare2,
                               r.Spare3);
}

namespace {

bool HasPosition(const ProcedureLeg& leg) { return leg.Lat != NoFixMarker && leg.Lat != SkipLegMarker; }

// One route's block: its legs [first, end) of the table, the first `count`
// of them with a position written.
struct RouteBlock {
  std::size_t first = 0, end = 0, count = 0;
};

void WriteBlock(RecordWriter& w, std::span<const ProcedureLeg> routes, const RouteBlock& b) {
  WriteRouteHeader(w, MakeRouteHeader(routes[b.end - 1], static_cast<std::uint8_t>(b.count)));
  std::size_t written = 0;
  for (std::size_t i = b.first; i < b.end && written < b.count; ++i) {
    if (!HasPosition(routes[i])) continue;
    WriteRouteLeg(w, MakeRouteLeg(routes[i]));
    ++written;
  }
}

}  // namespace

// The blocks built over the cores: a first walk finds the routes, what each
// writes and where each piece ends; then the pieces of a batch are built
// side by side and handed to `write` in order.
void WriteRouteBlocks(RecordWriter& w, std::span<const ProcedureLeg> routes, const std::vector<std::int32_t>& starts,
                      std::vector<CappedRoute>& capped, std::size_t part,
                      const std::function<void(const RecordWriter&)>& write) {
  std::vector<RouteBlock> blocks;
  std::vector<std::size_t> piece_ends;  // one past each full piece's last block
  std::size_t piece = 0, to_write = 0, first = 0;
  auto end_route = [&](std::size_t end) {
    const RouteBlock b{first, end, std::min(to_write, kMaxRouteLegs)};
    if (to_write > b.count) {
      const ProcedureLeg& last = routes[end - 1];
      capped.push_back({std::string(Trim(last.Airport)), std::string(Trim(last.ProcName)),
                        std::string(Trim(last.Transition)), to_write});
    }
    blocks.push_back(b);
    piece += kRouteHeaderRecordSize + b.count * kRouteLegRecordSize;
    if (piece >= part) {
      piece_ends.push_back(blocks.size());
      piece = 0;
    }
    first = end;
    to_write = 0;
  };
  auto next_start = starts.begin();
  std::int16_t prev_seq = 0;
  for (std::size_t i = 0; i < routes.size(); ++i) {
    const ProcedureLeg& leg = routes[i];
    while (next_start != starts.end() && static_cast<std::size_t>(*next_start) < i) ++next_start;
    const bool starts_route = next_start != starts.end() && static_cast<std::size_t>(*next_start) == i;
    if (i != 0 && (leg.SeqNo <= prev_seq || starts_route)) end_route(i);
    if (HasPosition(leg)) ++to_write;
    prev_seq = leg.SeqNo;
  }
  if (!routes.empty()) end_route(routes.size());

  constexpr std::size_t kPiecesPerBatch = 32;
  // Their room is taken here, on the run's thread: memory a worker takes
  // would stay in an allocator arena of its own after the run.
  std::vector<RecordWriter> pieces(std::min(kPiecesPerBatch, piece_ends.size()));
  for (RecordWriter& pw : pieces) pw.Reserve(part + kRouteHeaderRecordSize + kMaxRouteLegs * kRouteLegRecordSize);
  ChunkPool pool;
  for (std::size_t batch = 0; batch < piece_ends.size(); batch += kPiecesPerBatch) {
    const std::size_t count = std::min(kPiecesPerBatch, piece_ends.size() - batch);
    pool.ForEachChunk(count, 1, [&](std::size_t begin, std::size_t end) {
      for (std::size_t k = begin; k < end; ++k) {
        const std::size_t p = batch + k;
        RecordWriter& pw = pieces[k];
        pw.clear();
        for (std::size_t b = p == 0 ? 0 : piece_ends[p - 1]; b < piece_ends[p]; ++b) WriteBlock(pw, routes, blocks[b]);
      }
    });
    for (std::size_t k = 0; k < count; ++k) write(pieces[k]);
  }
  for (std::size_t b = piece_ends.empty() ? 0 : piece_ends.back(); b < blocks.size(); ++b)
    WriteBlock(w, routes, blocks[b]);
}

void WriteRouteBlocks(RecordWriter& w, std::span<const ProcedureLeg> routes, const std::vector<std::int32_t>& starts,
                      std::vector<CappedRoute>& capped) {
  WriteRouteBlocks(w, routes, starts, capped, SIZE_MAX, [](const RecordWriter&) {});
}

void WriteSidStarFiles(const DafifTables& t, const DatabaseOutput& databases, Progress& ui) {
  // Without its inputs the routes would lose their fixes: keep what was written before.
  if (!t.NavaidFileRead || !t.IntersectionFileRead || !t.AirportFileRead) {
    ++databases.failures;
    return;
  }

  enum { kStar, kSid };
  DatabaseReplacement db(databases, ui, {kStarDatabase, kSidDatabase});
  if (!db.Open()) return;

  auto write = [&](std::size_t index, const char* name, std::span<const ProcedureLeg> routes,
                   const std::vector<std::int32_t>& starts) {
    // Written in pieces of a bounded buffer, not as one image beside the
    // routes it comes from.
    constexpr std::size_t kPiece = 64 * 1024;
    RecordWriter w;
    w.Reserve(kPiece + kRouteHeaderRecordSize + kMaxRouteLegs * kRouteLegRecordSize);
    std::vector<CappedRoute> capped;
    WriteRouteBlocks(w, routes, starts, capped, kPiece, [&](const RecordWriter& piece) { db.Write(index, piece); });
    db.Write(index, w);
    for (const CappedRoute& c : capped) {
      ui.Warn(std::string(name) + ": route " + c.Airport + " " + c.ProcName + " " + c.Transition + " has " +
              std::to_string(c.Legs) + " legs; only its first " + std::to_string(kMaxRouteLegs) + " are written");
    }
  };
  write(kStar, kStarDatabase, t.StarRoutes, t.StarRouteStarts);
  write(kSid, kSidDatabase, t.SidRoutes, t.SidRouteStarts);
  if (!db.Finish()) return;
  ui.SetStatus("SID's and STAR's done!");
}

}  // namespace kvt::dafif
