#pragma once
// frmMapView as a toolkit shows it: the layer switches, "Show all", the map
// and a note under it. The view forwards size, wheel, drag and keys to
// MapModel and paints MapModel::Scene() when asked.
#include <string>

namespace kvt::desktop {

class MapWindowView {
 public:
  virtual ~MapWindowView() = default;
  // Paint MapModel::Scene() again (soon, on the window's thread).
  virtual void Repaint() = 0;
  // lblMapNote: hidden when empty.
  virtual void SetNote(const std::string& text) = 0;
  // A busy pointer over the window while the databases are read.
  virtual void SetBusy(bool busy) = 0;
  // A reading ended and its drawing is in place.
  virtual void ReadingEnded() {}
};

}  // namespace kvt::desktop
