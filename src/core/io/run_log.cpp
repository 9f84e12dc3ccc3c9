#include "io/run_log.h"

#include <ctime>

#include "io/path_layer.h"
#include "io/platform/local_time.h"

namespace kvt {

std::string LogFirstLine() {
  std::time_t now = std::time(nullptr);
  std::tm local = platform::LocalTime(now);
  char date[64] = "";
  char time[64] = "";
  std::strftime(date, sizeof date, "%x", &local);
  std::strftime(time, sizeof time, "%X", &local);
  return std::string("Database Manager for ") + "Korvanta 7.73" + " (Build: 191106)" + " " + date + " " + time;
}

void OpenLogFile(RunLog& log, const PathLayer& paths, const std::string& path) {
  paths.Remove(path);
  log.path = path;
  log.failed = !log.file.CreateLog(paths, path);
  if (!log.failed) WriteLog(log, LogFirstLine());
}

void WriteLog(RunLog& log, std::string_view text) {
  if (!log.file.IsOpen()) return;
  // A line and its end in one write: a run writes a line per airport.
  log.line.assign(text);
  log.line += "\r\n";
  log.file.Write(log.line);
}

void CloseLog(RunLog& log) {
  if (log.file.IsOpen() && !log.file.Close()) log.failed = true;
}

}  // namespace kvt
