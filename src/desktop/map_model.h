#pragma once
// The Map view: the drawing of the databases that kvtdb preview writes, as
// a scene the view paints; the wheel and + - zoom, dragging and the arrow
// keys pan, and each layer can be switched off. The databases are read on a
// worker thread, so the window stays alive while a world's worth loads.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "map_scene.h"
#include "readback/map_drawing.h"
#include "readback/map_painter.h"

namespace kvt::desktop {

class MapWindowView;

// Reads the databases of a Database folder into a drawing; called on a
// worker thread, so it touches nothing but its folder.
using MapLoad = std::function<readback::MapDrawing(const std::string& database_folder)>;
readback::MapDrawing LoadMapDrawing(const std::string& database_folder);

enum class MapKey { Plus, Minus, Left, Right, Up, Down };

class MapModel {
 public:
  // Queues a call for the window's thread (WindowView::Post).
  using Post = std::function<void(std::function<void()>)>;

  // Starts reading at once; the view may attach before or after the end.
  MapModel(std::string database_folder, MapLoad load, Post post);
  ~MapModel();
  MapModel(const MapModel&) = delete;
  MapModel& operator=(const MapModel&) = delete;

  // The view shows the map's state from here on; null detaches it.
  void Attach(MapWindowView* view);

  // Reads the databases again. While a reading runs, one more follows it
  // (the files may have changed under it); none starts beside it.
  void Reload();
  bool Loading() const { return loading_; }

  // The map's area: its size in pixels, and what the user does on it.
  void Resize(double width, double height);
  void ShowAll();
  // The point under `about` stays where it is.
  void ZoomBy(double factor, readback::ScreenPoint about);
  // Moves the map by a distance on the screen, as a drag does.
  void PanBy(readback::ScreenPoint pixels);
  // Wheel turns in notches (120 units of a wheel event each).
  void Wheel(double notches, readback::ScreenPoint at);
  void DragStart(readback::ScreenPoint at);
  void DragTo(readback::ScreenPoint at);
  // The keys do what a wheel notch over the middle and a short drag do; an
  // arrow shows more of its side.
  void Key(MapKey key);

  const std::vector<LayerSwitch>& Layers() const { return layers_; }
  void SetLayerVisible(readback::MapLayer layer, bool visible);

  // What to paint now, in the view's pixels; built again only after a
  // change, not for every paint (a focus change, a window uncovered).
  const MapScene& Scene() const;
  const readback::MapView& view() const { return view_; }
  const readback::MapDrawing& drawing() const { return drawing_; }
  // lblMapNote's text: empty when there is nothing to say.
  const std::string& Note() const { return note_; }

 private:
  struct Mailbox;
  void StartLoad();
  void LoadEnded(readback::MapDrawing drawing);
  void SetDrawing(readback::MapDrawing drawing);
  void KeepCentreWithinTheWorld();
  void Changed();

  std::string folder_;
  MapLoad load_;
  std::shared_ptr<Mailbox> mailbox_;
  MapWindowView* window_ = nullptr;
  readback::MapDrawing drawing_;
  readback::MapView view_{};
  std::vector<LayerSwitch> layers_;
  readback::ScreenPoint drag_from_;
  std::string note_;
  mutable std::optional<MapScene> scene_;
  bool sized_ = false;
  bool fitted_ = false;
  bool loading_ = false;
  bool load_again_ = false;
};

}  // namespace kvt::desktop
