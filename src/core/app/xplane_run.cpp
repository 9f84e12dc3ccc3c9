#include "app/xplane_run.h"

#include "app/app_state.h"
#include "app/dafif_start.h"
#include "io/ui.h"
#include "xplane/xplane_update.h"

namespace kvt {

RunEnd RunXPlaneUpdate(AppState& state, Ui& ui, const std::string& folder) {
  if (std::string warning = MissingMagVarWarning(state); !warning.empty()) ui.Warn(warning);
  ui.SetEnabled(Button::Cancel, true);
  ui.SetEnabled(Button::Exit, false);
  const RunEnd end = xplane::UpdateFromXPlane(
      {state.Files(), folder, state.Databases(), state.dafif, state.log, ui, state.dafif_run.flags, state.run_refusal});
  if (end != RunEnd::Cancelled) ui.SetEnabled(Button::Cancel, false);
  ui.SetEnabled(Button::Exit, true);
  return end;
}

}  // namespace kvt
