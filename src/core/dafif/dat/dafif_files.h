#pragma once
// The six DAFIF working files and the start-up check of the DAFIF folder.
#include <array>

#include "io/program_files.h"

namespace kvt::dafif {

struct DafifWorkingFile {
  const char* working;    // "airport.dat"
  const char* extracted;  // "file0", nullptr when none replaces it
  const char* backup;     // "airportdat.old"
};

// In the order the start-up check handles them.
inline constexpr std::array<DafifWorkingFile, 6> kDafifWorkingFiles{{
    {"airport.dat", "file0", "airportdat.old"},
    {"airspace.dat", "file5", "airspacedat.old"},
    {"airway.dat", "file4", "airwaydat.old"},
    {"intersection.dat", "file3", "intersectiondat.old"},
    {"msa.dat", "file12", "msadat.old"},
    {"navaid.dat", nullptr, nullptr},
}};

// Turns freshly extracted files into working files (the replaced working
// file becomes its backup). True when all six working files are there, which
// enables the DAFIF update.
bool CheckDafifFiles(const ProgramFiles& files);

}  // namespace kvt::dafif
