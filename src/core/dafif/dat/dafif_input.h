#pragma once
// Reading the working files of the DAFIF folder, each a block at a time
// (io/block_input.h): a reader passes over its file once, and each stage
// that needs a file again reads it again.
#include <string_view>

#include "io/program_files.h"

namespace kvt {
class BlockInput;
class Progress;
}  // namespace kvt
namespace kvt::geo {
class MagVarGrid;
}

namespace kvt::dafif {

// Opens a working file to be read block by block through `input`. A file
// that is missing or cannot be opened or read gives one warning naming the
// file and what is left undone, and false.
bool OpenDafifInput(const ProgramFiles& files, Progress& ui, std::string_view name, std::string_view left_undone,
                    BlockInput& input);
// After the read: true, after that warning, when a block could not be read
// and ended the read early.
bool ReadBrokenOff(const ProgramFiles& files, Progress& ui, std::string_view name, std::string_view left_undone,
                   const BlockInput& input);
// Opens a working file, reads it through `read_records` (called even when the
// file did not open, on an empty input) and gives true only when the whole
// file was read; either warning above says what is left undone.
template <class ReadRecords>
bool ReadWholeDafifFile(const ProgramFiles& files, Progress& ui, std::string_view name, std::string_view left_undone,
                        BlockInput& input, ReadRecords read_records) {
  const bool opened = OpenDafifInput(files, ui, name, left_undone, input);
  read_records();
  return !ReadBrokenOff(files, ui, name, left_undone, input) && opened;
}

// Loads the program folder's magvar.swf. A missing grid gives 0 everywhere
// (the run's start says so); one that is there but cannot be read gives a
// warning as OpenDafifInput does, and false.
bool ReadMagVarGrid(geo::MagVarGrid& grid, const ProgramFiles& files, Progress& ui, std::string_view left_undone);

}  // namespace kvt::dafif
