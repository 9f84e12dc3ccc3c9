#pragma once
// X-Plane navigation files for tests, written from a short description in
// each file version, and the small sample world the tests convert.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kvt::test {

struct XpNavSpec {
  int row;  // 2 NDB, 3 VOR, 12/13 DME, 4 localizer ...
  double lat, lon;
  int elevation;
  int freq;  // 10 kHz for VHF, kHz for NDB
  std::string ident, terminal, region, name;
};

struct XpFixSpec {
  double lat, lon;
  std::string ident, terminal, region;
  std::string name;  // version 1200 only
};

struct XpAwyEndSpec {
  std::string ident, region;
  int type;  // 11 fix, 2 NDB, 3 VHF
  double lat, lon;
};

struct XpAwySpec {
  XpAwyEndSpec from, to;
  char direction;  // N, F, B (version 1100)
  int level, base, top;
  std::string names;  // "A1-B2"
};

struct XpMsaSpec {
  std::string line;  // the fields after nothing: written as given
};

std::string XpNavFile(int version, const std::vector<XpNavSpec>& navaids);
std::string XpFixFile(int version, const std::vector<XpFixSpec>& fixes);
std::string XpAwyFile(int version, const std::vector<XpAwySpec>& segments);
std::string XpMsaFile(const std::vector<std::string>& lines);
// gzip member of `bytes`.
std::string GzipBytes(std::string_view bytes);

struct XpSample {
  std::vector<XpNavSpec> navaids;
  std::vector<XpFixSpec> fixes;
  std::vector<XpAwySpec> airways;
  std::vector<std::string> msas;
};

// A few navaids of every kind, fixes (one key shared by an enroute and a
// terminal fix), airways of both levels and directions, one with an end in
// neither file, and MSAs.
XpSample SampleXp();
// The same with every airway both ways, as version 640 can only give them.
XpSample SampleXpBothWays();

struct XpVersions {
  int nav = 1200, fix = 1200, awy = 1100;
  bool msa = true;
};
// earth_nav.dat, earth_fix.dat, earth_awy.dat (and earth_msa.dat) in `folder`.
void WriteXpFolder(const std::filesystem::path& folder, const XpSample& sample, XpVersions versions = {});

}  // namespace kvt::test
