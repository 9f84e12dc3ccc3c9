#include "seeds.h"
#include "support/xplane_builder.h"

namespace kvt::fuzz {

Seeds XPlaneSeeds(const std::string& file) {
  const test::XpSample s = test::SampleXp();
  const test::XpSample both = test::SampleXpBothWays();
  if (file == "nav") {
    return {{"nav810.dat", test::XpNavFile(810, s.navaids)},
            {"nav1100.dat", test::XpNavFile(1100, s.navaids)},
            {"nav1200.dat", test::XpNavFile(1200, s.navaids)},
            {"bad_lines.dat", "I\n1150 Version\n3 95 8 0 1 1 0 X ENRT ED N\n21 x\n2 50 8 0 349 25 0 FW ENRT ED\n"}};
  }
  if (file == "fix") {
    return {{"fix600.dat", test::XpFixFile(600, s.fixes)},
            {"fix1101.dat", test::XpFixFile(1101, s.fixes)},
            {"fix1200.dat", test::XpFixFile(1200, s.fixes)}};
  }
  if (file == "awy") {
    return {{"awy640.dat", test::XpAwyFile(640, both.airways)},
            {"awy1100.dat", test::XpAwyFile(1100, s.airways)},
            {"bad_lines.dat", "I\n1100 Version\nA ED 11 B ED 3 Q 1 0 1 X\nA ED 11 B ED 3 N 1 0 1 ---\n99\n"}};
  }
  if (file == "msa") return {{"msa1150.dat", test::XpMsaFile(s.msas)}};
  // gzip
  return {{"nav1200.dat.gz", test::GzipBytes(test::XpNavFile(1200, s.navaids))},
          {"two_members.gz", test::GzipBytes("I\n") + test::GzipBytes("600 Version\n99\n")}};
}

}  // namespace kvt::fuzz
