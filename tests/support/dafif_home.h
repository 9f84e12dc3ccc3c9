#pragma once
// A program folder for DAFIF tests: Dafif/ and Database/ below a fresh
// folder, what a DAFIF run works on (DafifRunParts; the application's tests
// take the application state) and a recording Ui.
#include <filesystem>
#include <string>
#include <string_view>

#include "support/recording_ui.h"
#include "support/run_parts.h"
#include "support/temp_folder.h"

namespace kvt::test {

template <typename State>
struct DafifHomeOf {
  TempFolder folder;
  State state;
  RecordingUi ui;

  DafifHomeOf() {
    state.program_folder = folder.str();
    std::filesystem::create_directories(folder / "Dafif");
    std::filesystem::create_directories(folder / "Database");
  }
  std::filesystem::path Dafif(std::string_view name) const { return folder / "Dafif" / name; }
  std::filesystem::path Db(std::string_view name) const { return folder / "Database" / name; }
  void WriteDafif(std::string_view name, std::string_view bytes) const { WriteFile(Dafif(name), bytes); }
  std::string ReadDb(std::string_view name) const { return ReadFile(Db(name)); }
  bool DbExists(std::string_view name) const { return std::filesystem::exists(Db(name)); }
};

using DafifHome = DafifHomeOf<DafifRunParts>;

}  // namespace kvt::test
