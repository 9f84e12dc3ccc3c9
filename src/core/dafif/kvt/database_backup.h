#pragma once
// Backup rule of the DAFIF databases: the older backup is deleted, the
// database renamed to its backup name ("msa.kvt" -> "msakvt.old").
#include <string_view>

namespace kvt {
struct AppState;
}

namespace kvt::dafif {

// A missing backup or database is no error. False when one that exists
// could not be deleted or renamed: the writer then ends without touching
// the database.
bool BackupDatabase(const AppState& state, std::string_view database_name);

}  // namespace kvt::dafif
