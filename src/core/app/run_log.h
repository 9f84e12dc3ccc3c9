#pragma once
// The plain-text run log beside the program: CR LF lines, recreated per run.
#include <string>
#include <string_view>

#include "app/out_file.h"

namespace kvt {

struct AppState;

inline constexpr const char* kAirportLogName = "KVTDBMGR_Airport.LOG";
inline constexpr const char* kDafifLogName = "KVTDBMGR_Dafif.LOG";

// "Database Manager for Korvanta 7.73 (Build: 191106) " + date + " " + time,
// in the locale's short date and long time formats.
std::string LogFirstLine();

// Deletes and recreates the log, writes its first line, keeps it open. A log
// that cannot be created leaves the run without one.
void OpenLogFile(AppState& state, std::string_view name);
void WriteLog(AppState& state, std::string_view text);
void CloseLog(AppState& state);

}  // namespace kvt
