#pragma once
// The pieces of every STAR and SID (enroute transitions, common route,
// runway transitions) joined into complete routes: one route for every
// combination of a procedure's pieces, route after route.
#include <cstdint>
#include <string_view>
#include <vector>

#include "dafif/dafif_tables.h"

namespace kvt {
class Progress;
}

namespace kvt::dafif {

// Builds StarRoutes from StarLegs, route order enroute, common, runway.
void RearrangeStars(DafifTables& tables, Progress& ui);
// Builds SidRoutes from SidLegs, route order runway, common, enroute.
void RearrangeSids(DafifTables& tables, Progress& ui);

enum class ProcedureKind { Star, Sid };

// The routes of a leg table. `routes` receives the legs of all routes,
// `starts` the index of the first leg of each route (a route copied whole
// from one range may hold several runs of rising SeqNo).
void RearrangeLegs(ProcedureKind kind, const std::vector<ProcedureLeg>& legs, RouteLegs& routes,
                   std::vector<std::int32_t>& starts, Progress& ui);

// Piece groups by route type.
enum class PieceGroup { Enroute, Common, Runway, None };
PieceGroup GroupOf(ProcedureKind kind, std::int16_t route_type);

// A STAR name's runway suffix: " (ident)" for a runway transition whose
// identifier does not start with RW, else empty.
std::string RunwaySuffix(std::string_view transition);

}  // namespace kvt::dafif
