// Writes the sample DAFIF folder and magvar.swf into a program folder
// (examples/home by default), from the same description the tests check
// the committed sample against.
#include <cstdio>
#include <exception>

#include "support/sample_dafif.h"

int main(int argc, char** argv) {
  const char* home = argc > 1 ? argv[1] : "examples/home";
  try {
    kvt::test::WriteSampleProgramFiles(home);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "make_sample_dafif: %s\n", e.what());
    return 1;
  }
  std::printf("Sample DAFIF files and magvar.swf written to %s\n", home);
  return 0;
}
