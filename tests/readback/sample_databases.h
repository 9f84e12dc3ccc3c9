#pragma once
// A program folder whose Database folder holds what kvtdb makes of the
// sample: the airport update on examples/fs9, the DAFIF update on
// examples/home. Built once per test program.
#include <filesystem>
#include <string>
#include <vector>

#include "support/kvtdb_run.h"

namespace kvt::test {

// The program folder; its Database folder holds the nineteen databases.
const std::filesystem::path& SampleProgramFolder();

}  // namespace kvt::test
