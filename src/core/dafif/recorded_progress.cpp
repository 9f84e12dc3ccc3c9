#include "dafif/recorded_progress.h"

namespace kvt::dafif {

void RecordedProgress::ReplayTo(Progress& ui) const {
  for (const Call& c : calls_) {
    switch (c.kind) {
      case Kind::Status:
        ui.SetStatus(c.text);
        break;
      case Kind::BarVisible:
        ui.SetBarVisible(c.value != 0);
        break;
      case Kind::Bar:
        ui.SetBar(c.value);
        break;
      case Kind::Yield:
        ui.Yield();
        break;
      case Kind::Warn:
        ui.Warn(c.text);
        break;
    }
  }
}

}  // namespace kvt::dafif
