#pragma once
// A program folder whose Database folder holds what kvtdb makes of the
// sample: the airport update on examples/fs9, the DAFIF update on
// examples/home. Built once per test program.
#include <filesystem>
#include <string>
#include <vector>

namespace kvt::test {

// The program folder; its Database folder holds the nineteen databases.
const std::filesystem::path& SampleProgramFolder();

// Runs the kvtdb built beside the tests; stdout and stderr go to the files
// given (or stdout to the tests' own, stderr nowhere). Returns the exit status.
int RunKvtdbCommand(const std::vector<std::string>& args, const std::filesystem::path& out = {},
                    const std::filesystem::path& err = {});

}  // namespace kvt::test
