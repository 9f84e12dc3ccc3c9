#include "support/xplane_builder.h"

#include <zlib.h>

#include <cstdio>
#include <stdexcept>

#include "support/temp_folder.h"

namespace kvt::test {

namespace {

std::string Header(int version) {
  return "I\n" + std::to_string(version) + " Version - data cycle 2513, build 20251203, metadata NavXP1200.\n\n";
}

std::string Fmt(const char* format, double a, double b) {
  char text[64];
  std::snprintf(text, sizeof text, format, a, b);
  return text;
}

}  // namespace

std::string XpNavFile(int version, const std::vector<XpNavSpec>& navaids) {
  std::string out = Header(version);
  for (const XpNavSpec& n : navaids) {
    char head[160];
    std::snprintf(head, sizeof head, "%-2d %12.8f %13.8f %6d %5d %3d %11.3f %-4s", n.row, n.lat, n.lon, n.elevation,
                  n.freq, n.row == 2 ? 25 : 130, 0.0, n.ident.c_str());
    out += head;
    if (version >= 1100) out += " " + n.terminal + " " + n.region;
    out += " " + n.name + "\n";
  }
  return out + "99\n";
}

std::string XpFixFile(int version, const std::vector<XpFixSpec>& fixes) {
  std::string out = Header(version);
  for (const XpFixSpec& f : fixes) {
    out += Fmt("%12.8f %13.8f", f.lat, f.lon) + " " + f.ident;
    if (version >= 1100) out += " " + f.terminal + " " + f.region;
    if (version >= 1101) out += " 2105430";
    if (version >= 1200 && !f.name.empty()) out += " " + f.name;
    out += "\n";
  }
  return out + "99\n";
}

std::string XpAwyFile(int version, const std::vector<XpAwySpec>& segments) {
  std::string out = Header(version);
  for (const XpAwySpec& s : segments) {
    if (version == 640) {
      if (s.direction != 'N') throw std::invalid_argument("version 640 has no one-way airways");
      out += s.from.ident + " " + Fmt("%.6f %.6f", s.from.lat, s.from.lon) + " " + s.to.ident + " " +
             Fmt("%.6f %.6f", s.to.lat, s.to.lon);
    } else {
      out += s.from.ident + " " + s.from.region + " " + std::to_string(s.from.type) + " " + s.to.ident + " " +
             s.to.region + " " + std::to_string(s.to.type) + " " + s.direction;
    }
    out += " " + std::to_string(s.level) + " " + std::to_string(s.base) + " " + std::to_string(s.top) + " " + s.names +
           "\n";
  }
  return out + "99\n";
}

std::string XpMsaFile(const std::vector<std::string>& lines) {
  std::string out = Header(1150);
  for (const std::string& l : lines) out += l + "\n";
  return out + "99\n";
}

std::string GzipBytes(std::string_view bytes) {
  z_stream z{};
  if (deflateInit2(&z, Z_BEST_SPEED, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
    throw std::runtime_error("deflateInit2");
  std::string out(deflateBound(&z, static_cast<uLong>(bytes.size())) + 32, '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  z.avail_in = static_cast<uInt>(bytes.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = static_cast<uInt>(out.size());
  if (deflate(&z, Z_FINISH) != Z_STREAM_END) throw std::runtime_error("deflate");
  out.resize(z.total_out);
  deflateEnd(&z);
  return out;
}

XpSample SampleXp() {
  XpSample s;
  s.navaids = {
      {2, 50.02222222, 8.51944444, 330, 349, "FW", "ENRT", "ED", "FRANKFURT NDB"},
      {2, 49.43055556, 10.98611111, 1050, 428, "NGW", "ENRT", "ED", "NUERNBERG NDB"},
      {2, 48.69500000, 9.22166667, 1200, 410, "SGD", "ENRT", "ED", "STUTTGART NDB"},
      {3, 50.05361111, 8.63722222, 364, 11420, "FFM", "ENRT", "ED", "FRANKFURT VOR/DME"},
      {3, 50.17444444, 8.38916667, 2700, 11665, "TAU", "ENRT", "ED", "TAUNUS VORTAC"},
      {3, 49.78888889, 8.53472222, 300, 11235, "RID", "ENRT", "ED", "RIED VOR"},
      {4, 50.03972222, 8.52472222, 364, 11090, "IFRA", "EDDF", "ED", "EDDF 25C ILS-cat-III"},
      {8, 50.05000000, 8.60000000, 364, 0, "----", "EDDF", "ED", "EDDF 25C MM"},
      {12, 50.05361111, 8.63722222, 364, 11420, "FFM", "ENRT", "ED", "FRANKFURT VOR/DME"},
      {12, 50.17444444, 8.38916667, 2700, 11665, "TAU", "ENRT", "ED", "TAUNUS VORTAC"},
      {12, 48.69500000, 9.22166667, 1200, 11340, "SGD", "ENRT", "ED", "STUTTGART DME"},
      {12, 50.03972222, 8.52472222, 364, 11090, "IFRA", "EDDF", "ED", "EDDF 25C DME-ILS"},
      {13, 49.07500000, 10.35000000, 1500, 11720, "DKB", "ENRT", "ED", "DINKELSBUEHL DME"},
      {13, 49.43611111, 7.60000000, 780, 11690, "RMS", "ENRT", "ED", "RAMSTEIN TACAN"},
  };
  s.fixes = {
      {50.00000000, 8.00000000, "ANEKI", "ENRT", "ED", ""},
      {50.00500000, 8.01000000, "ANEKI", "EDDF", "ED", ""},
      {49.90000000, 8.90000000, "BOMBI", "ENRT", "ED", "BOMBI"},
      {49.60000000, 9.40000000, "CHA", "ENRT", "ED", ""},
      {50.10000000, 8.45000000, "DF410", "EDDF", "ED", ""},
      {47.50000000, 8.50000000, "ANEKI", "ENRT", "LS", ""},
      {48.50000000, 9.00000000, "VFR1", "EDDS", "ED", "STUTTGART NORTH VFR"},
  };
  XpAwyEndSpec aneki{"ANEKI", "ED", 11, 50.0, 8.0};
  XpAwyEndSpec bombi{"BOMBI", "ED", 11, 49.9, 8.9};
  XpAwyEndSpec cha{"CHA", "ED", 11, 49.6, 9.4};
  XpAwyEndSpec ffm{"FFM", "ED", 3, 50.05361111, 8.63722222};
  XpAwyEndSpec rid{"RID", "ED", 3, 49.78888889, 8.53472222};
  XpAwyEndSpec fw{"FW", "ED", 2, 50.02222222, 8.51944444};
  XpAwyEndSpec nope{"NOPE", "ED", 11, 49.0, 8.0};
  s.airways = {
      {aneki, ffm, 'N', 1, 50, 245, "Y163"}, {ffm, bombi, 'N', 2, 245, 460, "UL607"},
      {ffm, bombi, 'N', 1, 50, 245, "L607"}, {bombi, cha, 'F', 2, 245, 460, "T888"},
      {fw, aneki, 'B', 1, 50, 245, "Z74"},   {rid, fw, 'N', 1, 70, 195, "A1-B2"},
      {nope, aneki, 'N', 1, 50, 245, "X1"},
  };
  s.msas = {
      "N FFM ED EDDF A 000 045 25 180 038 25",
      "W BOMBI ED EDFE A 000 034 25",
      "A EDDF ED EDDF B 000 050 25",
  };
  return s;
}

XpSample SampleXpBothWays() {
  XpSample s = SampleXp();
  for (XpAwySpec& a : s.airways) a.direction = 'N';
  return s;
}

void WriteXpFolder(const std::filesystem::path& folder, const XpSample& s, XpVersions v) {
  std::filesystem::create_directories(folder);
  WriteFile(folder / "earth_nav.dat", XpNavFile(v.nav, s.navaids));
  WriteFile(folder / "earth_fix.dat", XpFixFile(v.fix, s.fixes));
  WriteFile(folder / "earth_awy.dat", XpAwyFile(v.awy, s.airways));
  if (v.msa) WriteFile(folder / "earth_msa.dat", XpMsaFile(s.msas));
}

}  // namespace kvt::test
