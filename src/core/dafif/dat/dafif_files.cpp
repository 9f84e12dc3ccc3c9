#include "dafif/dat/dafif_files.h"

#include <set>
#include <string>

#include "app/app_state.h"
#include "io/text.h"

namespace kvt::dafif {

bool CheckDafifFiles(AppState& state) {
  std::set<std::string> present;
  for (const std::string& name : state.paths.ListFiles(state.DafifFolder(), "*")) present.insert(LowerCase(name));

  // File errors from here on are ignored: a pair whose rename failed still
  // counts as complete.
  bool complete = true;
  for (const DafifWorkingFile& f : kDafifWorkingFiles) {
    bool has_working = present.count(f.working) != 0;
    bool has_extracted = f.extracted && present.count(f.extracted) != 0;
    if (has_extracted) {
      state.paths.Remove(state.DafifFile(f.backup));
      state.paths.Rename(state.DafifFile(f.working), state.DafifFile(f.backup));
      state.paths.Rename(state.DafifFile(f.extracted), state.DafifFile(f.working));
    }
    if (!has_working && !has_extracted) complete = false;
  }
  return complete;
}

}  // namespace kvt::dafif
