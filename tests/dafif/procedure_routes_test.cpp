// The pieces of STARs and SIDs joined into routes: every row of both
// tables, the order of combinations, renumbering, "ALL" transitions and the
// procedure boundaries.
#include "dafif/procedure_routes.h"

#include <gtest/gtest.h>

#include "dafif/dafif_tables.h"
#include "io/text.h"
#include "support/recording_ui.h"

namespace kvt::dafif {
namespace {

ProcedureLeg Leg(std::string name, std::int16_t route_type, std::string transition, std::int16_t seq, std::string fix,
                 std::string airport = "EDDF") {
  ProcedureLeg l;
  l.Airport = PadRight(airport, 4);
  l.ProcName = PadRight(name, 28);
  l.RouteType = route_type;
  l.Transition = PadRight(transition, 5);
  l.SeqNo = seq;
  l.FixIdent = PadRight(fix, 8);
  l.Lat = 50;
  return l;
}

// name (trailing blanks cut) | transition (5 characters) | SeqNo | fix
std::string Show(const ProcedureLeg& l) {
  return std::string(TrimRight(l.ProcName)) + "|" + l.Transition.str() + "|" + std::to_string(l.SeqNo) + "|" +
         std::string(Trim(l.FixIdent));
}

struct Result {
  std::vector<std::string> legs;
  std::vector<std::int32_t> starts;
  RouteLegs routes;
};

Result Rearrange(ProcedureKind kind, const std::vector<ProcedureLeg>& in) {
  test::RecordingUi ui;
  Result r;
  RearrangeLegs(kind, in, r.routes, r.starts, ui);
  for (const ProcedureLeg& l : r.routes) r.legs.push_back(Show(l));
  return r;
}

using Lines = std::vector<std::string>;

// One procedure's legs and the routes they make.
struct RouteCase {
  const char* name;
  ProcedureKind kind;
  std::vector<ProcedureLeg> in;
  Lines legs;                        // empty: no route
  std::vector<std::int32_t> starts;  // checked where given
};

void CheckRoutes(const std::vector<RouteCase>& cases) {
  for (const RouteCase& c : cases) {
    auto r = Rearrange(c.kind, c.in);
    EXPECT_EQ(r.legs, c.legs) << c.name;
    if (!c.starts.empty()) {
      EXPECT_EQ(r.starts, c.starts) << c.name;
    }
  }
}

// STAR route types: 1 enroute, 2 common, 3 runway.
TEST(RearrangeStars, EveryCombinationOfPieces) {
  const auto S = ProcedureKind::Star;
  CheckRoutes({
      {"enroute, common and runway combine in that order",
       S,
       {Leg("ABC1A", 1, "ALPHA", 10, "A1"), Leg("ABC1A", 1, "ALPHA", 20, "A2"), Leg("ABC1A", 1, "BRAVO", 10, "B1"),
        Leg("ABC1A", 2, "", 10, "C1"), Leg("ABC1A", 2, "", 20, "C2"), Leg("ABC1A", 3, "RW09", 10, "R9"),
        Leg("ABC1A", 3, "RW27", 10, "R27")},
       {"ABC1A.ALPHA|RW09 |10|A1", "ABC1A.ALPHA|RW09 |20|A2", "ABC1A.ALPHA|RW09 |30|C1", "ABC1A.ALPHA|RW09 |40|C2",
        "ABC1A.ALPHA|RW09 |50|R9",  //
        "ABC1A.ALPHA|RW27 |10|A1", "ABC1A.ALPHA|RW27 |20|A2", "ABC1A.ALPHA|RW27 |30|C1", "ABC1A.ALPHA|RW27 |40|C2",
        "ABC1A.ALPHA|RW27 |50|R27",  //
        "ABC1A.BRAVO|RW09 |10|B1", "ABC1A.BRAVO|RW09 |20|C1", "ABC1A.BRAVO|RW09 |30|C2",
        "ABC1A.BRAVO|RW09 |40|R9",  //
        "ABC1A.BRAVO|RW27 |10|B1", "ABC1A.BRAVO|RW27 |20|C1", "ABC1A.BRAVO|RW27 |30|C2", "ABC1A.BRAVO|RW27 |40|R27"},
       {0, 5, 10, 14}},
      // The enroute identifier stays blank-padded before the runway suffix.
      {"runway suffix with an enroute transition",
       S,
       {Leg("ABC1A", 1, "AB", 10, "A1"), Leg("ABC1A", 2, "", 10, "C1"), Leg("ABC1A", 3, "ALL", 10, "R1")},
       {"ABC1A.AB    (ALL)|ALL  |10|A1", "ABC1A.AB    (ALL)|ALL  |20|C1", "ABC1A.AB    (ALL)|ALL  |30|R1"},
       {}},
      // The name stays, the runway's identifier goes on every leg.
      {"common and runway",
       S,
       {Leg("ABC1A", 2, "", 10, "C1"), Leg("ABC1A", 2, "", 20, "C2"), Leg("ABC1A", 3, "ALL", 10, "R1"),
        Leg("ABC1A", 3, "ALL", 20, "R2"), Leg("ABC1A", 3, "RW27", 30, "R3"), Leg("ABC1A", 3, "RW27", 10, "R4")},
       {"ABC1A|ALL  |10|C1", "ABC1A|ALL  |20|C2", "ABC1A|ALL  |30|R1", "ABC1A|ALL  |40|R2",
        "ABC1A|ALL  |50|R3",  //
        "ABC1A|RW27 |10|C1", "ABC1A|RW27 |20|C2", "ABC1A|RW27 |30|R4"},
       {}},
      // ALPHA and BRAVO are one piece: BRAVO's SeqNo rises.
      {"enroute and common without runway",
       S,
       {Leg("ABC1A", 4, "ALPHA", 10, "A1"), Leg("ABC1A", 7, "BRAVO", 30, "B1"), Leg("ABC1A", 5, "", 10, "C1"),
        Leg("ABC1A", 8, "", 20, "C2")},
       {"ABC1A.ALPHA|ALPHA|10|A1", "ABC1A.ALPHA|BRAVO|30|B1", "ABC1A.ALPHA|BRAVO|40|C1", "ABC1A.ALPHA|BRAVO|50|C2"},
       {}},
      // A second run of the common route is not split off.
      {"common route alone is copied whole as ALL",
       S,
       {Leg("ABC1A", 2, "", 10, "C1"), Leg("ABC1A", 2, "X", 20, "C2"), Leg("ABC1A", 2, "", 10, "C3")},
       {"ABC1A|ALL  |10|C1", "ABC1A|ALL  |20|C2", "ABC1A|ALL  |10|C3"},
       {0}},
      {"runway transitions alone", S, {Leg("ABC1A", 3, "RW09", 10, "R1"), Leg("ABC1A", 3, "RW27", 10, "R2")}, {}, {}},
      {"enroute transition alone", S, {Leg("ABC1A", 1, "ALPHA", 10, "A1")}, {}, {}},
      {"enroute and runway without common",
       S,
       {Leg("ABC1A", 1, "ALPHA", 10, "A1"), Leg("ABC1A", 3, "RW27", 10, "R2")},
       {},
       {}},
      {"route types of no group", S, {Leg("ABC1A", 0, "", 10, "X"), Leg("ABC1A", 10, "", 20, "Y")}, {}, {}},
  });
}

TEST(RearrangeStars, DottedNameIsCutTo28Characters) {
  auto cut = Rearrange(ProcedureKind::Star, {
                                                Leg("LONGNAME1234567890", 1, "ALPHA", 10, "A1"),
                                                Leg("LONGNAME1234567890", 2, "", 10, "C1"),
                                                Leg("LONGNAME1234567890", 3, "BRAVO", 10, "R1"),
                                            });
  EXPECT_EQ(cut.routes[0].ProcName, "LONGNAME1234567890.ALPHA (BR");
  EXPECT_EQ(cut.routes[2].ProcName, cut.routes[0].ProcName);
}

// SID route types: 1 runway, 2 common, 3 enroute.
TEST(RearrangeSids, EveryCombinationOfPieces) {
  const auto S = ProcedureKind::Sid;
  CheckRoutes({
      {"runway transitions then common route",
       S,
       {Leg("DEF2K", 1, "RW09", 10, "R1"), Leg("DEF2K", 1, "RW09", 20, "R2"), Leg("DEF2K", 4, "RW27", 10, "R3"),
        Leg("DEF2K", 2, "ALL", 10, "C1"), Leg("DEF2K", 5, "ALL", 20, "C2")},
       {"DEF2K|RW09 |10|R1", "DEF2K|RW09 |20|R2", "DEF2K|RW09 |30|C1", "DEF2K|RW09 |40|C2", "DEF2K|RW27 |10|R3",
        "DEF2K|RW27 |20|C1", "DEF2K|RW27 |30|C2"},
       {0, 4}},
      {"runway transitions alone are copied whole unchanged",
       S,
       {Leg("DEF2K", 1, "RW09", 10, "R1"), Leg("DEF2K", 1, "RW27", 10, "R2"), Leg("DEF2K", 4, "RW27", 20, "R3")},
       {"DEF2K|RW09 |10|R1", "DEF2K|RW27 |10|R2", "DEF2K|RW27 |20|R3"},
       {0}},
      {"runway and enroute transitions get dotted names",
       S,
       {Leg("DEF2K", 1, "RW09", 10, "R1"), Leg("DEF2K", 3, "ALPHA", 10, "E1"), Leg("DEF2K", 6, "ALPHA", 20, "E2"),
        Leg("DEF2K", 3, "BRAV", 10, "E3")},
       {"DEF2K.ALPHA|RW09 |10|R1", "DEF2K.ALPHA|RW09 |20|E1", "DEF2K.ALPHA|RW09 |30|E2", "DEF2K.BRAV|RW09 |10|R1",
        "DEF2K.BRAV|RW09 |20|E3"},
       {}},
      {"runway, common and enroute combine in that order",
       S,
       {Leg("DEF2K", 1, "RW09", 10, "R1"), Leg("DEF2K", 1, "RW27", 10, "R2"), Leg("DEF2K", 2, "ALL", 10, "C1"),
        Leg("DEF2K", 3, "ALPHA", 10, "E1"), Leg("DEF2K", 3, "BRAVO", 10, "E2")},
       {"DEF2K.ALPHA|RW09 |10|R1", "DEF2K.ALPHA|RW09 |20|C1", "DEF2K.ALPHA|RW09 |30|E1", "DEF2K.BRAVO|RW09 |10|R1",
        "DEF2K.BRAVO|RW09 |20|C1", "DEF2K.BRAVO|RW09 |30|E2", "DEF2K.ALPHA|RW27 |10|R2", "DEF2K.ALPHA|RW27 |20|C1",
        "DEF2K.ALPHA|RW27 |30|E1", "DEF2K.BRAVO|RW27 |10|R2", "DEF2K.BRAVO|RW27 |20|C1", "DEF2K.BRAVO|RW27 |30|E2"},
       {}},
      {"common route alone is ALL with its own numbers",
       S,
       {Leg("DEF2K", 2, "", 10, "C1"), Leg("DEF2K", 2, "", 5, "C2"), Leg("DEF2K", 5, "", 30, "C3")},
       {"DEF2K|ALL  |10|C1", "DEF2K|ALL  |5|C2", "DEF2K|ALL  |30|C3"},
       {0}},
      {"common route and enroute transitions",
       S,
       {Leg("DEF2K", 2, "", 10, "C1"), Leg("DEF2K", 2, "", 20, "C2"), Leg("DEF2K", 3, "ALPHA", 10, "E1"),
        Leg("DEF2K", 3, "BRAVO", 10, "E2")},
       {"DEF2K.ALPHA|ALL  |10|C1", "DEF2K.ALPHA|ALL  |20|C2", "DEF2K.ALPHA|ALL  |30|E1", "DEF2K.BRAVO|ALL  |10|C1",
        "DEF2K.BRAVO|ALL  |20|C2", "DEF2K.BRAVO|ALL  |30|E2"},
       {}},
      {"enroute transitions alone",
       S,
       {Leg("DEF2K", 3, "ALPHA", 10, "E1"), Leg("DEF2K", 6, "BRAVO", 10, "E2")},
       {},
       {}},
  });
}

TEST(RearrangeSids, EnrouteIdentifierKeepsItsBlankInTheDottedName) {
  auto r = Rearrange(ProcedureKind::Sid, {Leg("DEF2K", 1, "RW09", 10, "R1"), Leg("DEF2K", 3, "ALPHA", 10, "E1"),
                                          Leg("DEF2K", 6, "ALPHA", 20, "E2"), Leg("DEF2K", 3, "BRAV", 10, "E3")});
  EXPECT_EQ(r.routes[3].ProcName, PadRight("DEF2K.BRAV ", 28));
}

TEST(RearrangeLegs, ProcedureBoundaries) {
  // One name in two letter cases and with blanks around it is one procedure;
  // each leg's dotted name is built from its own name.
  auto one = Rearrange(ProcedureKind::Sid, {
                                               Leg("def2k", 1, "RW09", 10, "R1"),
                                               Leg(" DEF2K", 2, "ALL", 10, "C1"),
                                               Leg("Def2K", 3, "ALPHA", 10, "E1"),
                                           });
  EXPECT_EQ(one.legs, (Lines{"def2k.ALPHA|RW09 |10|R1", "DEF2K.ALPHA|RW09 |20|C1", "Def2K.ALPHA|RW09 |30|E1"}));
  auto star = Rearrange(ProcedureKind::Star, {
                                                 Leg("abc1a", 1, "ALPHA", 10, "A1"),
                                                 Leg("ABC1A", 1, "ALPHA", 20, "A2"),
                                                 Leg("Abc1A", 2, "", 10, "C1"),
                                             });
  EXPECT_EQ(star.legs, (Lines{"abc1a.ALPHA|ALPHA|10|A1", "ABC1A.ALPHA|ALPHA|20|A2", "ABC1A.ALPHA|ALPHA|30|C1"}));

  // Every procedure makes its routes, the last one too; a new name starts a
  // new procedure, and so does a new airport.
  auto several = Rearrange(ProcedureKind::Sid, {
                                                   Leg("ONE1A", 1, "RW09", 10, "R1"),
                                                   Leg("ONE1A", 2, "ALL", 10, "C1"),
                                                   Leg("TWO1A", 2, "ALL", 10, "C2"),
                                                   Leg("TWO1A", 3, "ALPHA", 10, "E1", "LFPG"),
                                                   Leg("TWO1A", 1, "RW27", 10, "R2", "LFPG"),
                                               });
  EXPECT_EQ(several.legs, (Lines{"ONE1A|RW09 |10|R1", "ONE1A|RW09 |20|C1", "TWO1A|ALL  |10|C2",
                                 "TWO1A.ALPHA|RW27 |10|R2", "TWO1A.ALPHA|RW27 |20|E1"}));
  EXPECT_EQ(several.starts, (std::vector<std::int32_t>{0, 2, 3}));
}

TEST(RearrangeLegs, RangeRunsFromTheGroupsFirstLegToItsLast) {
  // The runway range takes in the common leg between its legs.
  auto r = Rearrange(ProcedureKind::Sid, {
                                             Leg("DEF2K", 1, "RW09", 10, "R1"),
                                             Leg("DEF2K", 2, "ALL", 10, "C1"),
                                             Leg("DEF2K", 1, "RW27", 10, "R2"),
                                         });
  EXPECT_EQ(r.legs, (Lines{"DEF2K|RW09 |10|R1", "DEF2K|RW09 |20|C1",  //
                           "DEF2K|ALL  |10|C1", "DEF2K|ALL  |20|C1",  //
                           "DEF2K|RW27 |10|R2", "DEF2K|RW27 |20|C1"}));
}

TEST(RearrangeLegs, RepeatedFixWhereOnePieceEndsAndTheNextStarts) {
  auto r = Rearrange(ProcedureKind::Sid, {
                                             Leg("DEF2K", 1, "RW09", 10, "R1"),
                                             Leg("DEF2K", 1, "RW09", 20, "ALB"),
                                             Leg("DEF2K", 2, "ALL", 10, "ALB"),
                                             Leg("DEF2K", 2, "ALL", 20, "C2"),
                                         });
  ASSERT_EQ(r.routes.size(), 4u);
  EXPECT_EQ(r.routes[1].Lat, 50);
  EXPECT_EQ(r.routes[2].Lat, SkipLegMarker);
  EXPECT_EQ(r.routes[2].Lon, 0);
  EXPECT_EQ(r.routes[3].Lat, 50);
}

// The tables are the size they end at from the start, also when the
// legs are counted in parts: procedures of many sizes, one of them longer
// than a part, and some whose legs differ in letter case only.
TEST(RearrangeLegs, TablesReservedAtTheSizeTheyEndAt) {
  for (ProcedureKind kind : {ProcedureKind::Star, ProcedureKind::Sid}) {
    std::vector<ProcedureLeg> in;
    for (int p = 0; in.size() < 60000; ++p) {
      const std::string name = "P" + std::to_string(p);
      if (p == 7) {  // one common piece of 20,000 legs
        for (int k = 0; k < 20000; ++k)
          in.push_back(Leg(name, 2, "ALL", static_cast<std::int16_t>(k), "F" + std::to_string(k)));
        continue;
      }
      for (int k = 0; k <= p % 13; ++k) {
        const auto type = static_cast<std::int16_t>(1 + (k + p) % 6);
        in.push_back(Leg(k % 5 == 4 ? "p" + std::to_string(p) : name, type, "T" + std::to_string(k % 3),
                         static_cast<std::int16_t>(10 * (k % 4)), "F" + std::to_string(k)));
      }
    }
    const Result r = Rearrange(kind, in);
    ASSERT_GT(r.routes.size(), 20000u);
    EXPECT_EQ(r.routes.capacity(), r.routes.size());
    EXPECT_EQ(r.starts.capacity(), r.starts.size());

    // Built in parts over the cores, the routes are those of the procedures
    // rearranged a few at a time, one after the other.
    std::vector<std::string> legs;
    std::vector<std::int32_t> starts;
    std::vector<float> lats;  // the repeated fixes' marks
    for (std::size_t first = 0; first < in.size();) {
      std::size_t end = std::min(in.size(), first + 700);
      while (end < in.size() && EqualsIgnoreCase(Trim(in[end].ProcName), Trim(in[end - 1].ProcName))) ++end;
      const Result part = Rearrange(kind, std::vector<ProcedureLeg>(in.begin() + static_cast<std::ptrdiff_t>(first),
                                                                    in.begin() + static_cast<std::ptrdiff_t>(end)));
      for (std::int32_t s : part.starts) starts.push_back(s + static_cast<std::int32_t>(legs.size()));
      legs.insert(legs.end(), part.legs.begin(), part.legs.end());
      for (const ProcedureLeg& l : part.routes) lats.push_back(l.Lat);
      first = end;
    }
    EXPECT_EQ(r.starts, starts);
    ASSERT_EQ(r.legs.size(), legs.size());
    for (std::size_t i = 0; i < legs.size(); ++i) {
      ASSERT_EQ(r.legs[i], legs[i]) << i;
      ASSERT_EQ(r.routes[i].Lat, lats[i]) << i;
    }
  }
}

TEST(RearrangeLegs, ProgressEveryTenLegsAndTheBarHiddenAtTheEnd) {
  std::vector<ProcedureLeg> in;
  for (int i = 0; i < 31; ++i)
    in.push_back(Leg("P" + std::to_string(i / 4), 2, "", static_cast<std::int16_t>(10 + i % 4), "X"));
  test::RecordingUi ui;
  RouteLegs out;
  std::vector<std::int32_t> starts;
  RearrangeLegs(ProcedureKind::Star, in, out, starts, ui);
  EXPECT_EQ(ui.bar_values, (std::vector<int>{33, 67, 100}));
  EXPECT_EQ(ui.calls.front(), "bar:show");
  EXPECT_EQ(ui.calls[1], "status:Rearranging STARs...");
  EXPECT_EQ(ui.calls.back(), "bar:hide");
  EXPECT_EQ(starts.size(), 8u);

  RearrangeLegs(ProcedureKind::Sid, {}, out, starts, ui);
  EXPECT_TRUE(out.empty());
  EXPECT_TRUE(starts.empty());
  EXPECT_EQ(ui.status, "Rearranging SIDs...");
}

TEST(GroupOf, RouteTypes) {
  const PieceGroup E = PieceGroup::Enroute, C = PieceGroup::Common, R = PieceGroup::Runway, N = PieceGroup::None;
  const PieceGroup star[] = {N, E, C, R, E, C, R, E, C, R, N};
  const PieceGroup sid[] = {N, R, C, E, R, C, E, N, N, N, N};
  for (std::int16_t t = 0; t <= 10; ++t) {
    EXPECT_EQ(GroupOf(ProcedureKind::Star, t), star[t]) << t;
    EXPECT_EQ(GroupOf(ProcedureKind::Sid, t), sid[t]) << t;
  }
  EXPECT_EQ(GroupOf(ProcedureKind::Star, -1), N);
}

TEST(RunwaySuffix, OnlyForIdentifiersNotStartingWithRw) {
  EXPECT_EQ(RunwaySuffix("ALL  "), " (ALL)");
  EXPECT_EQ(RunwaySuffix(" B 2 "), " (B 2)");
  EXPECT_EQ(RunwaySuffix("RW09 "), "");
  EXPECT_EQ(RunwaySuffix("rw09 "), " (rw09)");
}

}  // namespace
}  // namespace kvt::dafif
