#pragma once
// The program folder and the files it holds, as path texts.
#include <string>
#include <string_view>

namespace kvt {

struct ProgramFolder {
  // Absolute path text of the folder, without a trailing separator.
  std::string root;

  std::string File(std::string_view name) const { return root + "/" + std::string(name); }
  std::string DatabaseFolder() const { return root + "/Database/"; }
  std::string DatabaseFile(std::string_view name) const { return DatabaseFolder() + std::string(name); }
  std::string DafifFolder() const { return root + "/Dafif/"; }
  std::string DafifFile(std::string_view name) const { return DafifFolder() + std::string(name); }
};

}  // namespace kvt
