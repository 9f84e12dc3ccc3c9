#pragma once
// A file open for binary or text output. Write errors are remembered, not
// thrown: the runs ignore file errors in their own steps.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <span>
#include <string_view>

#include "io/record_writer.h"

namespace kvt {

class IoFaults;
class PathLayer;

class OutFile {
 public:
  OutFile() = default;
  OutFile(const OutFile&) = delete;
  OutFile& operator=(const OutFile&) = delete;
  OutFile(OutFile&& o) noexcept;
  OutFile& operator=(OutFile&& o) noexcept;
  ~OutFile() { Close(); }

  // Creates (truncates) the file of that path text. False when it cannot be created.
  bool Create(const PathLayer& paths, std::string_view text);
  // As Create, with the system's small stream buffer: a run log, whose
  // lines should reach the file soon enough to tell where a killed run stopped.
  bool CreateLog(const PathLayer& paths, std::string_view text);
  // Opens for appending at the end, creating it if missing.
  bool Append(const PathLayer& paths, std::string_view text);
  bool IsOpen() const { return f_ != nullptr; }
  void Write(std::span<const std::uint8_t> bytes);
  void Write(std::string_view text);
  void Write(const RecordWriter& rec) { Write(rec.view()); }
  // True when every write so far succeeded and the close succeeded.
  bool Close();
  bool failed() const { return failed_; }

 private:
  bool Open(const PathLayer& paths, std::string_view text, const char* mode, bool large_buffer = true);

  std::FILE* f_ = nullptr;
  std::unique_ptr<char[]> buffer_;  // the stream's, larger than its default
  bool failed_ = false;
  bool write_back_ = false;  // created: synced later, so its write-back may start at the close
  IoFaults* faults_ = nullptr;
  std::filesystem::path path_;  // what the fault object is told
};

}  // namespace kvt
