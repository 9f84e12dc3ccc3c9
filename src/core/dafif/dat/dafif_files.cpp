#include "dafif/dat/dafif_files.h"

#include <set>
#include <string>

#include "io/path_layer.h"
#include "io/text.h"

namespace kvt::dafif {

bool CheckDafifFiles(const ProgramFiles& files) {
  const PathLayer& paths = files.paths;
  const ProgramFolder& folder = files.folder;
  std::set<std::string> present;
  for (const std::string& name : paths.ListFiles(folder.DafifFolder(), "*")) present.insert(LowerCase(name));

  // File errors from here on are ignored: a pair whose rename failed still
  // counts as complete.
  bool complete = true;
  for (const DafifWorkingFile& f : kDafifWorkingFiles) {
    bool has_working = present.count(f.working) != 0;
    bool has_extracted = f.extracted && present.count(f.extracted) != 0;
    if (has_extracted) {
      paths.Remove(folder.DafifFile(f.backup));
      paths.Rename(folder.DafifFile(f.working), folder.DafifFile(f.backup));
      paths.Rename(folder.DafifFile(f.extracted), folder.DafifFile(f.working));
    }
    if (!has_working && !has_extracted) complete = false;
  }
  return complete;
}

}  // namespace kvt::dafif
