#pragma once
// The databases the DAFIF update writes, under the names the moving map
// opens. Code outside the format names them only through these.

namespace kvt::dafif {

inline constexpr const char* kAirspaceDatabase = "airspace.kvt";
inline constexpr const char* kMsaDatabase = "msa.kvt";
inline constexpr const char* kVorDatabase = "vor.kvt";
inline constexpr const char* kNdbDatabase = "ndb.kvt";
inline constexpr const char* kFixesDatabase = "fixes.kvt";
inline constexpr const char* kRouteGraphDatabase = "dijinter.kvt";
inline constexpr const char* kVictorAirwaysDatabase = "vicways.kvt";
inline constexpr const char* kJetAirwaysDatabase = "jetways.kvt";
inline constexpr const char* kSidDatabase = "sid.kvt";
inline constexpr const char* kStarDatabase = "star.kvt";

}  // namespace kvt::dafif
