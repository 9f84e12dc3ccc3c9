#pragma once
// Reading the working files of the DAFIF folder. The bytes stay with the
// reader that asked for them, together with the size and time of change of
// their file: a later read of the same, unchanged file takes them as they
// are instead of reading it again.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "io/byte_buffer.h"
#include "io/program_files.h"

namespace kvt {
class BlockInput;
class Progress;
}  // namespace kvt
namespace kvt::geo {
class MagVarGrid;
}

namespace kvt::dafif {

struct DafifInput {
  ByteBuffer bytes;  // its storage serves every read into it
  std::string path;  // file the bytes came from; empty when none
  std::uintmax_t size = 0;
  std::filesystem::file_time_type changed{};
};

// Reads a working file into `input`. A file that is missing or cannot be
// read gives one warning naming the file and what is left undone, and
// false. The bytes already in `input` serve when they came from this file
// and it has the same size and time of change as then.
bool ReadDafifInput(const ProgramFiles& files, Progress& ui, std::string_view name, std::string_view left_undone,
                    DafifInput& input);

// Opens a working file that is read once, block by block, for `input`; a
// file that is missing or cannot be opened or read gives the warning of
// ReadDafifInput, and false.
bool OpenDafifInput(const ProgramFiles& files, Progress& ui, std::string_view name, std::string_view left_undone,
                    BlockInput& input);
// After the read: true, after that warning, when a block could not be read
// and ended the read early.
bool ReadBrokenOff(const ProgramFiles& files, Progress& ui, std::string_view name, std::string_view left_undone,
                   const BlockInput& input);

// Loads the program folder's magvar.swf. A missing grid gives 0 everywhere
// (the run's start says so); one that is there but cannot be read gives a
// warning as ReadDafifInput does, and false.
bool ReadMagVarGrid(geo::MagVarGrid& grid, const ProgramFiles& files, Progress& ui, std::string_view left_undone);

}  // namespace kvt::dafif
