#pragma once
// The system builds paths as texts ("\database\", "C:\FS9\Scenery\World")
// and compares them as texts. This layer turns such a text into a native
// path whenever a file is opened, listed, renamed or deleted: both
// separators are accepted, each name is matched without regard to case
// against what exists, and drive letters go through the Wine prefix that
// holds the simulator folder.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "io/byte_buffer.h"

namespace kvt {

class IoFaults;

class PathLayer {
 public:
  // The faults the file operations meet; none (null) outside the tests.
  void SetFaults(IoFaults* faults) { faults_ = faults; }
  IoFaults* faults() const { return faults_; }

  // Wine prefix for drive-letter paths; empty path = none ("not found").
  void SetWinePrefix(std::filesystem::path prefix) { wine_prefix_ = std::move(prefix); }
  const std::filesystem::path& wine_prefix() const { return wine_prefix_; }
  // Looks upward from the simulator folder for a folder holding drive_c or
  // dosdevices and takes it as the prefix; none found leaves no prefix.
  void FindWinePrefix(std::string_view sim_folder_text);

  // Native path for a path text. Names that exist in another letter case
  // resolve to the existing spelling; missing names keep the given one.
  std::filesystem::path Native(std::string_view text) const;

  bool FileExists(std::string_view text) const;
  bool FolderExists(std::string_view text) const;

  // Normal files of a folder matching a wildcard ("*.bgl") without regard
  // to case; hidden names (leading ".") are skipped. Ascending by the
  // upper-cased name, byte-wise; equal ones by their own bytes.
  std::vector<std::string> ListFiles(std::string_view folder_text, std::string_view pattern) const;

  bool Remove(std::string_view text) const;
  // Fails when the target exists already (unless it is the same file).
  bool Rename(std::string_view from_text, std::string_view to_text) const;
  // Creates the folder unless one of that name exists in any letter case.
  bool CreateFolder(std::string_view text) const;

  // The whole file in one sized read; none for a folder or a failing read.
  std::optional<std::vector<std::uint8_t>> ReadAll(std::string_view text) const;
  // ReadAll into `bytes`, whose storage is kept from one read to the next:
  // a run that reads many files pays for fresh pages once, and nothing is
  // zeroed before the read. False, with `bytes` emptied, where ReadAll gives
  // nothing.
  bool ReadInto(std::string_view text, ByteBuffer& bytes) const;
  // ReadInto of a native path the caller has already (the files of one
  // listed folder, whose path is looked up once for all of them). The file
  // is taken to be one, as the listing said: it is opened straight away.
  bool ReadNativeInto(const std::filesystem::path& native, ByteBuffer& bytes) const;
  // The whole file appended to `out`; false, with `out` as it was, where
  // ReadAll gives nothing.
  bool AppendAll(std::string_view text, ByteBuffer& out) const;

 private:
  std::filesystem::path wine_prefix_;
  IoFaults* faults_ = nullptr;
};

bool WildcardMatch(std::string_view pattern, std::string_view name);

}  // namespace kvt
