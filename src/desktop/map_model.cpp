#include "map_model.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <mutex>

#include "map_window_view.h"
#include "window_texts.h"

namespace kvt::desktop {

namespace {

// One wheel notch, one + or -.
constexpr double kZoomStep = 1.25;

// The painter's calls, kept in order for the view.
class SceneCanvas : public readback::MapCanvas {
 public:
  explicit SceneCanvas(MapScene& scene) : scene_(scene) {}

  void Path(const std::vector<readback::ScreenPoint>& points, const readback::Style& style, bool closed) override {
    if (points.empty()) return;
    SceneItem item;
    item.kind = SceneItem::Kind::Path;
    item.points = points;
    item.style = style;
    item.closed = closed;
    scene_.push_back(std::move(item));
  }
  void Text(readback::ScreenPoint at, std::string_view utf8, double size, readback::Colour colour) override {
    Add(SceneItem::Kind::Text, at, utf8, size, colour);
  }
  void Label(readback::ScreenPoint at, std::string_view utf8, double size, readback::Colour colour) override {
    Add(SceneItem::Kind::Label, at, utf8, size, colour);
  }

 private:
  void Add(SceneItem::Kind kind, readback::ScreenPoint at, std::string_view utf8, double size,
           readback::Colour colour) {
    SceneItem item;
    item.kind = kind;
    item.at = at;
    item.utf8 = std::string(utf8);
    item.size = size;
    item.colour = colour;
    scene_.push_back(std::move(item));
  }
  MapScene& scene_;
};

}  // namespace

readback::MapDrawing LoadMapDrawing(const std::string& database_folder) {
  std::vector<std::string> problems;
  readback::MapSources sources = readback::ReadMapSources(database_folder, problems);
  readback::MapDrawing drawing = readback::BuildMapDrawing(sources);
  drawing.problems = std::move(problems);
  return drawing;
}

// What a reading hands back: closed once the model has gone, so that a
// reading that ends later posts nothing.
struct MapModel::Mailbox {
  std::mutex mutex;
  bool closed = false;
  Post post;
};

MapModel::MapModel(std::string database_folder, MapLoad load, Post post)
    : folder_(std::move(database_folder)), load_(std::move(load)), mailbox_(std::make_shared<Mailbox>()) {
  mailbox_->post = std::move(post);
  for (std::size_t l = 0; l < readback::kMapLayerCount; ++l) {
    auto layer = static_cast<readback::MapLayer>(l);
    layers_.push_back({layer, readback::LayerName(layer), readback::LayerId(layer), true});
  }
  StartLoad();
}

MapModel::~MapModel() {
  std::lock_guard lock(mailbox_->mutex);
  mailbox_->closed = true;
}

void MapModel::Attach(MapWindowView* view) {
  window_ = view;
  if (!window_) return;
  window_->SetNote(note_);
  window_->SetBusy(loading_);
  window_->Repaint();
}

void MapModel::Reload() {
  if (loading_) {
    load_again_ = true;
    return;
  }
  StartLoad();
}

void MapModel::StartLoad() {
  loading_ = true;
  load_again_ = false;
  note_ = kMapReading;
  if (window_) {
    window_->SetBusy(true);
    window_->SetNote(note_);
  }
  // The reading may outlive the model; its result then goes nowhere.
  std::thread([mailbox = mailbox_, load = load_, folder = folder_, this] {
    readback::MapDrawing drawing;
    try {
      drawing = load(folder);
    } catch (const std::exception& e) {
      drawing = {};
      drawing.problems.push_back(std::string("the databases could not be read: ") + e.what());
    }
    std::lock_guard lock(mailbox->mutex);
    if (mailbox->closed) return;
    mailbox->post([mailbox, this, drawing = std::move(drawing)]() mutable {
      // On the window's thread, as the model's destruction is.
      if (!mailbox->closed) LoadEnded(std::move(drawing));
    });
  }).detach();
}

void MapModel::LoadEnded(readback::MapDrawing drawing) {
  if (load_again_) return StartLoad();  // what was read may be older than the files
  std::string note;
  if (drawing.primitives.empty()) note = kMapEmpty;
  for (const std::string& p : drawing.problems) note += (note.empty() ? "" : "\n") + p;
  note_ = note;
  SetDrawing(std::move(drawing));
  loading_ = false;
  if (window_) {
    window_->SetNote(note_);
    window_->SetBusy(false);
    window_->ReadingEnded();
  }
}

void MapModel::SetDrawing(readback::MapDrawing drawing) {
  // A new drawing keeps the view, unless there was nothing to see before.
  const bool was_empty = drawing_.primitives.empty();
  drawing_ = std::move(drawing);
  if (was_empty) {
    fitted_ = false;
    if (sized_) ShowAll();  // otherwise the first size fits it
  }
  Changed();
}

void MapModel::Resize(double width, double height) {
  view_.width = width;
  view_.height = height;
  sized_ = true;
  if (!fitted_) ShowAll();
  Changed();
}

void MapModel::ShowAll() {
  view_ = readback::FitView(drawing_.bounds, view_.width, view_.height);
  fitted_ = true;
  Changed();
}

void MapModel::ZoomBy(double factor, readback::ScreenPoint about) {
  // The point under the pointer stays where it is.
  readback::GeoPoint g = view_.Unproject(about);
  view_.scale = std::clamp(view_.scale * factor, 1.0, 1e6);
  readback::ScreenPoint moved = view_.Project(g);
  view_.centre_lat -= (moved.y - about.y) / view_.scale;
  view_.centre_lon += (moved.x - about.x) / (view_.coslat * view_.scale);
  KeepCentreWithinTheWorld();
  Changed();
}

void MapModel::KeepCentreWithinTheWorld() {
  // The map repeats every 360°: a turn more or less shows the same.
  view_.centre_lon -= 360 * std::round(view_.centre_lon / 360);
}

void MapModel::PanBy(readback::ScreenPoint pixels) {
  view_.centre_lat += pixels.y / view_.scale;
  view_.centre_lon -= pixels.x / (view_.coslat * view_.scale);
  KeepCentreWithinTheWorld();
  Changed();
}

void MapModel::Wheel(double notches, readback::ScreenPoint at) { ZoomBy(std::pow(kZoomStep, notches), at); }

void MapModel::DragStart(readback::ScreenPoint at) { drag_from_ = at; }

void MapModel::DragTo(readback::ScreenPoint at) {
  const readback::ScreenPoint d{at.x - drag_from_.x, at.y - drag_from_.y};
  drag_from_ = at;
  PanBy(d);
}

void MapModel::Key(MapKey key) {
  const readback::ScreenPoint middle{view_.width / 2.0, view_.height / 2.0};
  const double step = std::min(view_.width, view_.height) / 8.0;
  switch (key) {
    case MapKey::Plus:
      return ZoomBy(kZoomStep, middle);
    case MapKey::Minus:
      return ZoomBy(1 / kZoomStep, middle);
    case MapKey::Left:
      return PanBy({step, 0});
    case MapKey::Right:
      return PanBy({-step, 0});
    case MapKey::Up:
      return PanBy({0, step});
    case MapKey::Down:
      return PanBy({0, -step});
  }
}

void MapModel::SetLayerVisible(readback::MapLayer layer, bool visible) {
  layers_[static_cast<std::size_t>(layer)].on = visible;
  Changed();
}

const MapScene& MapModel::Scene() const {
  if (scene_) return *scene_;
  readback::LayerSet shown{};
  for (const LayerSwitch& s : layers_) shown[static_cast<std::size_t>(s.layer)] = s.on;
  SceneCanvas canvas(scene_.emplace());
  readback::PaintMap(drawing_, view_, shown, canvas);
  return *scene_;
}

void MapModel::Changed() {
  scene_.reset();
  if (window_) window_->Repaint();
}

}  // namespace kvt::desktop
