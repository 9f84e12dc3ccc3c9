#include "dafif/procedure_routes.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <string>

#include "dafif/dafif_tables.h"
#include "dafif/dat/procedure_legs.h"
#include "io/chunked_work.h"
#include "io/progress.h"
#include "io/text.h"

namespace kvt::dafif {

namespace {

// Legs [first, end) of the input.
struct Span {
  std::size_t first = 0, end = 0;
  bool empty() const { return first == end; }
};

const std::string kAll = PadRight("ALL", 5);

constexpr std::size_t kLegsPerCountChunk = 8192;

enum class TransitionChange { Keep, Previous, Set };
enum class NameChange { Keep, Previous, Dotted };

// What happens to each leg of a piece as it is appended to a route.
// "Previous" is the output leg appended just before.
struct LegChanges {
  bool renumber = false;  // SeqNo = previous SeqNo + 10
  TransitionChange transition = TransitionChange::Keep;
  std::string transitionText;  // with Set
  NameChange name = NameChange::Keep;
  std::string dottedTail;  // with Dotted: ".", the enroute identifier, a STAR's runway suffix
};

LegChanges None() { return {}; }
LegChanges SetTransition(std::string text) {
  return {false, TransitionChange::Set, std::move(text), NameChange::Keep, {}};
}
LegChanges Dotted(std::string tail) { return {false, TransitionChange::Keep, {}, NameChange::Dotted, std::move(tail)}; }
// A piece after the first of a route: numbering and transition go on.
LegChanges Continued() { return {true, TransitionChange::Previous, {}, NameChange::Keep, {}}; }
LegChanges ContinuedWithName() { return {true, TransitionChange::Previous, {}, NameChange::Previous, {}}; }
LegChanges ContinuedDotted(std::string tail) {
  return {true, TransitionChange::Previous, {}, NameChange::Dotted, std::move(tail)};
}

// Every leg's dotted name is built from its own ProcName, in place: the
// trimmed name and the tail, cut at the field's width.
PaddedText<28> DottedName(const ProcedureLeg& leg, std::string_view tail) {
  std::array<char, 28> name;
  const std::string_view trimmed = Trim(leg.ProcName);
  std::size_t n = trimmed.copy(name.data(), name.size());
  n += tail.copy(name.data() + n, name.size() - n);
  return std::string_view(name.data(), n);
}

// Builds routes into places of the output made ready for them: legs from
// out, route starts from starts, each start counted from `base` legs on.
// The rules that use the previous leg come only after a route's first
// piece, so a builder may start at any route.
class RouteBuilder {
 public:
  RouteBuilder(ProcedureKind kind, const std::vector<ProcedureLeg>& legs, ProcedureLeg* out = nullptr,
               std::int32_t* starts = nullptr, std::size_t base = 0)
      : kind_(kind), in_(legs), out_(out), starts_(starts), base_(base) {}

  // Counts the routes and their legs instead of building them.
  void CountOnly() { counting_ = true; }
  std::size_t routes_counted() const { return routes_counted_; }
  std::size_t legs_counted() const { return legs_counted_; }

  void Build(const std::array<Span, 3>& ranges) {
    const Span& et = ranges[static_cast<int>(PieceGroup::Enroute)];
    const Span& cr = ranges[static_cast<int>(PieceGroup::Common)];
    const Span& rt = ranges[static_cast<int>(PieceGroup::Runway)];
    if (kind_ == ProcedureKind::Star) {
      BuildStar(et, cr, rt);
    } else {
      BuildSid(et, cr, rt);
    }
  }

 private:
  void BuildStar(const Span& et, const Span& cr, const Span& rt) {
    if (cr.empty()) return;  // runway or enroute transitions alone make no route
    if (et.empty() && rt.empty()) {
      Route({{cr, SetTransition(kAll)}});
    } else if (et.empty()) {
      for (Span c : Pieces(cr))
        for (Span r : Pieces(rt)) Route({{c, SetTransition(Ident(r))}, {r, Continued()}});
    } else if (rt.empty()) {
      for (Span e : Pieces(et))
        for (Span c : Pieces(cr)) Route({{e, Dotted(Tail(e))}, {c, ContinuedWithName()}});
    } else {
      for (Span e : Pieces(et))
        for (Span c : Pieces(cr))
          for (Span r : Pieces(rt)) {
            LegChanges first = Dotted(Tail(e) + RunwaySuffix(Ident(r)));
            first.transition = TransitionChange::Set;
            first.transitionText = Ident(r);
            LegChanges last = ContinuedWithName();
            last.transition = TransitionChange::Keep;
            Route({{e, first}, {c, ContinuedWithName()}, {r, last}});
          }
    }
  }

  void BuildSid(const Span& et, const Span& cr, const Span& rt) {
    if (!rt.empty()) {
      if (cr.empty() && et.empty()) {
        Route({{rt, None()}});
      } else if (et.empty()) {
        for (Span r : Pieces(rt))
          for (Span c : Pieces(cr)) Route({{r, None()}, {c, Continued()}});
      } else if (cr.empty()) {
        for (Span r : Pieces(rt))
          for (Span e : Pieces(et)) Route({{r, Dotted(Tail(e))}, {e, ContinuedDotted(Tail(e))}});
      } else {
        for (Span r : Pieces(rt))
          for (Span c : Pieces(cr))
            for (Span e : Pieces(et))
              Route({{r, Dotted(Tail(e))}, {c, ContinuedDotted(Tail(e))}, {e, ContinuedDotted(Tail(e))}});
      }
    } else if (!cr.empty()) {
      if (et.empty()) {
        Route({{cr, SetTransition(kAll)}});
      } else {
        for (Span c : Pieces(cr))
          for (Span e : Pieces(et)) {
            LegChanges first = Dotted(Tail(e));
            first.transition = TransitionChange::Set;
            first.transitionText = kAll;
            Route({{c, first}, {e, ContinuedDotted(Tail(e))}});
          }
      }
    }
    // Enroute transitions alone make no route.
  }

  // A range split where SeqNo does not rise.
  std::vector<Span> Pieces(const Span& range) const {
    std::vector<Span> pieces;
    Span p{range.first, range.first};
    for (std::size_t k = range.first; k < range.end; ++k) {
      if (k > range.first && in_[k].SeqNo <= in_[k - 1].SeqNo) {
        p.end = k;
        pieces.push_back(p);
        p.first = k;
      }
    }
    p.end = range.end;
    pieces.push_back(p);
    return pieces;
  }

  // The transition identifier of a piece: its first leg's, all 5 characters.
  std::string Ident(const Span& piece) const { return in_[piece.first].Transition.str(); }
  std::string Tail(const Span& enroute) const { return "." + Ident(enroute); }

  struct Part {
    Span piece;
    LegChanges changes;
  };
  void Route(std::initializer_list<Part> parts) {
    if (counting_) {
      ++routes_counted_;
      for (const Part& part : parts) legs_counted_ += part.piece.end - part.piece.first;
      return;
    }
    starts_[routes_built_++] = static_cast<std::int32_t>(base_ + legs_built_);
    for (const Part& part : parts) {
      for (std::size_t k = part.piece.first; k < part.piece.end; ++k) Append(in_[k], part.changes);
    }
  }

  void Append(const ProcedureLeg& from, const LegChanges& c) {
    // Rules that use the previous leg come only after a route's first piece.
    ProcedureLeg& leg = out_[legs_built_];
    leg = from;
    const ProcedureLeg* prev = legs_built_ > 0 ? &out_[legs_built_ - 1] : nullptr;
    ++legs_built_;
    if (c.renumber && prev) leg.SeqNo = static_cast<std::int16_t>(prev->SeqNo + 10);
    if (c.transition == TransitionChange::Set) leg.Transition = c.transitionText;
    if (c.transition == TransitionChange::Previous && prev) leg.Transition = prev->Transition;
    if (c.name == NameChange::Dotted) leg.ProcName = DottedName(leg, c.dottedTail);
    if (c.name == NameChange::Previous && prev) leg.ProcName = prev->ProcName;
  }

  ProcedureKind kind_;
  const std::vector<ProcedureLeg>& in_;
  ProcedureLeg* out_;
  std::int32_t* starts_;
  std::size_t base_;
  std::size_t legs_built_ = 0, routes_built_ = 0;
  bool counting_ = false;
  std::size_t routes_counted_ = 0, legs_counted_ = 0;
};

// Legs of one procedure share their name, trimmed and in any letter case,
// and their airport: two airports' procedures of one name that meet in the
// file stay apart.
bool SameProcedure(const ProcedureLeg& a, const ProcedureLeg& b) {
  if (!(a.Airport == b.Airport)) return false;
  // Names of equal bytes, as a procedure's legs nearly always have them.
  return a.ProcName == b.ProcName || EqualsIgnoreCase(Trim(a.ProcName), Trim(b.ProcName));
}

}  // namespace

PieceGroup GroupOf(ProcedureKind kind, std::int16_t route_type) {
  if (kind == ProcedureKind::Star) {
    switch (route_type) {
      case 1:
      case 4:
      case 7:
        return PieceGroup::Enroute;
      case 2:
      case 5:
      case 8:
        return PieceGroup::Common;
      case 3:
      case 6:
      case 9:
        return PieceGroup::Runway;
      default:
        return PieceGroup::None;
    }
  }
  switch (route_type) {
    case 3:
    case 6:
      return PieceGroup::Enroute;
    case 2:
    case 5:
      return PieceGroup::Common;
    case 1:
    case 4:
      return PieceGroup::Runway;
    default:
      return PieceGroup::None;
  }
}

std::string RunwaySuffix(std::string_view transition) {
  if (transition.substr(0, 2) == "RW") return {};
  return " (" + std::string(Trim(transition)) + ")";
}

void RearrangeLegs(ProcedureKind kind, const std::vector<ProcedureLeg>& legs, RouteLegs& routes,
                   std::vector<std::int32_t>& starts, Progress& ui) {
  ui.SetBarVisible(true);
  ui.SetStatus(kind == ProcedureKind::Star ? "Rearranging STARs..." : "Rearranging SIDs...");
  routes.clear();
  starts.clear();

  // Each group's range runs from its first leg to its last in the input,
  // whatever lies between. The work is cut into chunks, each from the first
  // procedure that starts in it to the first that starts in the next; a
  // first walk counts what each builds, so that the second builds each
  // chunk's routes in their places over the cores.
  auto walk = [&](RouteBuilder& builder, std::size_t first, std::size_t end) {
    std::array<Span, 3> ranges{};
    for (std::size_t i = first; i < end; ++i) {
      if (i > first && !SameProcedure(legs[i - 1], legs[i])) {
        builder.Build(ranges);
        ranges = {};
      }
      PieceGroup g = GroupOf(kind, legs[i].RouteType);
      if (g == PieceGroup::None) continue;
      Span& r = ranges[static_cast<std::size_t>(g)];
      if (r.empty()) r.first = i;
      r.end = i + 1;
    }
    if (first < end) builder.Build(ranges);
  };
  auto procedure_start = [&](std::size_t i) {
    while (i > 0 && i < legs.size() && SameProcedure(legs[i - 1], legs[i])) ++i;
    return i;
  };
  const std::size_t chunks =
      std::max<std::size_t>(1, std::min(WorkThreads(), legs.size() / std::max<std::size_t>(1, kLegsPerCountChunk)));
  std::vector<std::size_t> bounds(chunks + 1);
  for (std::size_t c = 0; c <= chunks; ++c) bounds[c] = procedure_start(legs.size() * c / chunks);
  std::vector<std::size_t> route_base(chunks + 1, 0), leg_base(chunks + 1, 0);
  ForEachChunk(chunks, 1, [&](std::size_t begin, std::size_t end) {
    for (std::size_t c = begin; c < end; ++c) {
      RouteBuilder counter(kind, legs);
      counter.CountOnly();
      walk(counter, bounds[c], bounds[c + 1]);
      route_base[c + 1] = counter.routes_counted();
      leg_base[c + 1] = counter.legs_counted();
    }
  });
  for (std::size_t c = 0; c < chunks; ++c) {
    route_base[c + 1] += route_base[c];
    leg_base[c + 1] += leg_base[c];
  }
  // The bar as the walk through the legs one by one moved it.
  const auto last = static_cast<std::int64_t>(legs.size()) - 1;
  for (std::size_t i = 10; i < legs.size(); i += 10)
    ui.SetBar(BarPercent(100.0 / (static_cast<double>(last) / static_cast<double>(i))));
  routes.resize(leg_base[chunks]);
  starts.resize(route_base[chunks]);
  ForEachChunk(chunks, 1, [&](std::size_t begin, std::size_t end) {
    for (std::size_t c = begin; c < end; ++c) {
      RouteBuilder builder(kind, legs, routes.data() + leg_base[c], starts.data() + route_base[c], leg_base[c]);
      walk(builder, bounds[c], bounds[c + 1]);
    }
  });

  // A fix that ends one piece and starts the next is shown once; the test
  // looks at no position, so the marks can be set over the cores.
  ForEachChunk(routes.size(), kLegsPerCountChunk, [&](std::size_t begin, std::size_t end) {
    for (std::size_t k = std::max<std::size_t>(begin, 1); k < end; ++k)
      if (RepeatsFix(routes[k], routes[k - 1])) routes[k].Lat = SkipLegMarker;
  });
  ui.SetBarVisible(false);
}

void RearrangeStars(DafifTables& t, Progress& ui) {
  RearrangeLegs(ProcedureKind::Star, t.StarLegs, t.StarRoutes, t.StarRouteStarts, ui);
}

void RearrangeSids(DafifTables& t, Progress& ui) {
  RearrangeLegs(ProcedureKind::Sid, t.SidLegs, t.SidRoutes, t.SidRouteStarts, ui);
}

}  // namespace kvt::dafif
