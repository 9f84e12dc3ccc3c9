#include "readback/database_kind.h"

#include "io/text.h"

namespace kvt::readback {

std::optional<RecognisedName> RecogniseDatabase(std::string_view path) {
  std::size_t slash = path.find_last_of("/\\");
  std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  for (const DatabaseName& d : kDatabases) {
    if (EqualsIgnoreCase(name, d.file)) return RecognisedName{d.kind, d.file, false};
    if (EqualsIgnoreCase(name, BackupFileName(d.file))) return RecognisedName{d.kind, d.file, true};
  }
  if (name.size() > 4 && EqualsIgnoreCase(name.substr(name.size() - 4), ".udb"))
    return RecognisedName{DatabaseKind::UserWaypoints, std::string(name), false};
  return std::nullopt;
}

std::string BackupFileName(std::string_view database) {
  std::string_view base = database.substr(0, database.rfind('.'));
  return std::string(base) + "kvt.old";
}

}  // namespace kvt::readback
