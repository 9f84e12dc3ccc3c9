#pragma once
// The bare I/O pass an update is measured against: every input read once
// with one sized read, every output written once, then each synced and the
// output folder synced once, as the runs make their databases durable.
#include <filesystem>
#include <vector>

namespace kvt::bench {

// Regular files of `roots` (files or folders, searched in depth).
std::vector<std::filesystem::path> FilesUnder(const std::vector<std::filesystem::path>& roots);
std::uintmax_t TotalSize(const std::vector<std::filesystem::path>& files);

// Reads `inputs`, then writes each file of `reference` (loaded beforehand,
// outside the timing) into `out_folder`, then syncs them. Seconds taken.
double BareIoPass(const std::vector<std::filesystem::path>& inputs, const std::filesystem::path& reference,
                  const std::filesystem::path& out_folder);

}  // namespace kvt::bench
