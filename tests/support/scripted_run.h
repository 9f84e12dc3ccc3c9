#pragma once
// An update run in the shape of the airport update, for the window's run
// flows: its log, its flag, the backup of the nine airport databases, a
// check point before every file but the first, and the end states.
#include <functional>
#include <string>

#include "app/app_state.h"
#include "io/run_end.h"
#include "io/run_log.h"
#include "io/ui.h"
#include "scenery/kvt/airport_databases.h"

namespace kvt::test {

struct ScriptedRun {
  int files = 3;
  // Called before check point n (1, 2, ...): press buttons here.
  std::function<void(int)> at_check;
  std::function<void(Ui&)> before_end;
  int checks = 0;
  bool completed = false;

  RunEnd operator()(AppState& s, Ui& ui) {
    OpenLogFile(s.log, s.paths, s.ProgramFile(kAirportLogName));
    s.airport_run.AirportInProgress = true;
    ui.SetStatus("Searching for *.bgl files!");
    ui.SetEnabled(Button::Cancel, true);
    ui.SetEnabled(Button::Exit, false);
    s.scenery.ResetForRun();
    BackupAndOpenAirportDatabases(s.airport_run.dbs, s.paths, s.Folder());
    ui.SetBarVisible(true);
    for (int i = 0; i < files; ++i) {
      if (i > 0) {
        ui.SetStatus("Scenery\r ... reading:  file" + std::to_string(i) + ".bgl");
        ++checks;
        if (at_check) at_check(checks);
        ui.Yield();
        if (!s.airport_run.AirportInProgress) {
          ui.SetStatus(" ");
          ui.SetEnabled(Button::Exit, true);
          CloseLog(s.log);
          return RunEnd::Cancelled;
        }
      }
      for (auto& f : s.airport_run.dbs.files) f.Write(std::string_view("new"));
      ui.SetBar(100 * (i + 1) / files);
    }
    if (before_end) before_end(ui);
    ReplaceAirportDatabases(s.airport_run.dbs, s.paths, s.Folder());
    CloseLog(s.log);
    s.airport_run.AirportInProgress = false;
    ui.SetStatus("Finished!");
    ui.SetEnabled(Button::Cancel, false);
    ui.SetEnabled(Button::Exit, true);
    ui.SetEnabled(Button::World, false);
    completed = true;
    return RunEnd::Completed;
  }
};

}  // namespace kvt::test
