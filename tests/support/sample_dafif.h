#pragma once
// The sample DAFIF folder and magnetic variation grid of examples/home: a
// small made-up region that shows every kind of record the update reads.
#include <filesystem>
#include <string>

#include "support/dafif_builder.h"

namespace kvt::test {

DafifSet SampleDafifSet();
// Writes Dafif/ with the six working files and magvar.swf into a program folder.
void WriteSampleProgramFiles(const std::string& program_folder);
// A program folder holding them, made once per test program: the grid takes a while.
const std::filesystem::path& SampleProgramFiles();

}  // namespace kvt::test
