// Writes the sample simulator folder (examples/fs9 by default) from the same
// description the tests check the committed sample against.
#include <cstdio>
#include <exception>

#include "support/sample_scenery.h"

int main(int argc, char** argv) {
  const char* folder = argc > 1 ? argv[1] : "examples/fs9";
  try {
    kvt::test::WriteSampleSimFolder(folder);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "make_sample_scenery: %s\n", e.what());
    return 1;
  }
  std::printf("Sample scenery written to %s\n", folder);
  return 0;
}
