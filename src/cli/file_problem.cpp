#include "file_problem.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "io/platform/file_ops.h"
#include "io/platform/native_text.h"

namespace kvt::cli {

std::string FileToReadProblem(const std::string& path) {
  namespace fs = std::filesystem;
  const fs::path native = platform::PathFromUtf8(path);
  std::error_code ec;
  const fs::file_status status = fs::status(native, ec);
  if (status.type() == fs::file_type::not_found) return path + " does not exist";
  if (status.type() == fs::file_type::directory) return path + " is a folder: give a file";
  errno = 0;
  std::FILE* f = platform::OpenFile(native, "rb", nullptr);
  if (f == nullptr) return "cannot read " + path + ": " + SystemReason(errno != 0 ? errno : EIO);
  std::fclose(f);
  return {};
}

std::string SystemReason(int error) { return std::generic_category().message(error); }

}  // namespace kvt::cli
