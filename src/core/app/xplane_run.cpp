#include "app/xplane_run.h"

#include "app/app_state.h"
#include "app/dafif_start.h"
#include "io/ui.h"
#include "xplane/xplane_update.h"

namespace kvt {

RunEnd RunXPlaneUpdate(AppState& state, Ui& ui, const std::string& folder) {
  if (std::string warning = MissingMagVarWarning(state); !warning.empty()) ui.Warn(warning);
  return xplane::RunXPlaneUpdate(
      {state.Files(), folder, state.Databases(), state.dafif, state.log, ui, state.flags, state.RunRefusal});
}

}  // namespace kvt
