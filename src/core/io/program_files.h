#pragma once
// The program folder with the path layer that opens its files: what a step
// needs to read the Dafif folder or list the Database folder.
#include "io/program_folder.h"

namespace kvt {

class PathLayer;

struct ProgramFiles {
  const PathLayer& paths;
  ProgramFolder folder;
};

}  // namespace kvt
