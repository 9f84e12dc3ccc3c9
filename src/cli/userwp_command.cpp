#include "userwp_command.h"

#include <algorithm>
#include <cstdio>

#include "app/app_state.h"
#include "app/run_driver.h"
#include "app/userwp_merge_run.h"
#include "app/userwp_messages.h"
#include "commands.h"
#include "io/text.h"
#include "terminal_ui.h"
#include "userwp/userwp_merge.h"

namespace kvt::cli {

int ListUserFilesCommand(AppState& state, TerminalUi& ui) {
  RecoverAtStart(state);
  auto names = userwp::ListUserFiles(state.Files());
  // Quiet, an empty list is said by the empty output alone.
  if (names.empty() && !ui.quiet()) ui.MessageOk(kNoMergeableFiles, {});
  for (const auto& n : names) std::printf("%s\n", n.c_str());
  std::fflush(stdout);
  return kExitOk;
}

int MergeUserFileCommand(AppState& state, TerminalUi& ui, const std::string& name) {
  if (name.empty() || name.find_first_of("/\\") != std::string::npos) {
    std::fprintf(stderr, "'%s' is not a file name: give one of the files that 'kvtdb userwp list' prints.\n",
                 name.c_str());
    return kExitFailed;
  }
  if (EqualsIgnoreCase(name, userwp::kUserWpDatabaseName)) {
    std::fprintf(stderr, "%s is the User Waypoint Database itself; give one of the files to merge into it.\n",
                 name.c_str());
    return kExitFailed;
  }
  if (std::string problem = PrepareDatabaseFolder(state); !problem.empty()) {
    std::fprintf(stderr, "kvtdb: %s: nothing is merged.\n", problem.c_str());
    return kExitFailed;
  }
  auto names = userwp::ListUserFiles(state.Files());
  // Names match without regard to case; the listing's spelling is merged.
  auto it = std::find(names.begin(), names.end(), name);
  if (it == names.end())
    it = std::find_if(names.begin(), names.end(), [&](const std::string& n) { return EqualsIgnoreCase(n, name); });
  if (it == names.end()) {
    std::fprintf(stderr, "%s is not a mergeable file in %s (see 'kvtdb userwp list').\n", name.c_str(),
                 state.DatabaseFolder().c_str());
    return kExitFailed;
  }
  // As the dialog opens: what is wrong with the database is said first; the merge then refuses it.
  const userwp::LoadResult loaded = userwp::ReadUserWaypointDatabase(state.userwp, state.Files());
  if (auto message = LoadMessage(loaded)) ui.MessageOk(message->text, message->title);
  if (loaded == userwp::LoadResult::Unreadable) return kExitFailed;
  const UserWpMergeRun run = RunUserWaypointMerge(state, *it);
  // Quiet, a merge that went well says nothing.
  if (!run.Merged() || !ui.quiet()) {
    const UserWpMessage message = MergeMessage(run);
    ui.MessageOk(message.text, message.title);
  }
  return run.Merged() ? kExitOk : kExitFailed;
}

}  // namespace kvt::cli
