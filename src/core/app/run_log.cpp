#include "app/run_log.h"

#include <ctime>

#include "app/app_state.h"

namespace kvt {

std::string LogFirstLine() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char date[64] = "";
  char time[64] = "";
  std::strftime(date, sizeof date, "%x", &local);
  std::strftime(time, sizeof time, "%X", &local);
  return std::string("Database Manager for ") + "Korvanta 7.73" + " (Build: 191106)" + " " + date + " " + time;
}

void OpenLogFile(AppState& state, std::string_view name) {
  std::string path = state.ProgramFile(name);
  state.paths.Remove(path);
  if (state.log.Create(state.paths.Native(path))) WriteLog(state, LogFirstLine());
}

void WriteLog(AppState& state, std::string_view text) {
  state.log.Write(text);
  state.log.Write("\r\n");
}

void CloseLog(AppState& state) { state.log.Close(); }

}  // namespace kvt
