// Writes the sample X-Plane navigation files (examples/xplane by default)
// from the description the tests convert.
#include <cstdio>
#include <exception>

#include "support/xplane_builder.h"

int main(int argc, char** argv) {
  const char* folder = argc > 1 ? argv[1] : "examples/xplane";
  try {
    kvt::test::WriteXpFolder(folder, kvt::test::SampleXp());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "make_sample_xplane: %s\n", e.what());
    return 1;
  }
  std::printf("Sample X-Plane navigation files written to %s\n", folder);
  return 0;
}
