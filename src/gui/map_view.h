#pragma once
// The Map view: the drawing of the databases that kvtdb preview writes,
// painted with QPainter; the wheel and + - zoom, dragging and the arrow keys
// pan, and each layer can be switched off. The databases are read on a
// worker thread, so the window stays alive while a world's worth loads.
#include <QDialog>
#include <QFutureWatcher>
#include <QPoint>
#include <QWidget>

#include <functional>
#include <string>

#include "readback/map_drawing.h"
#include "readback/map_painter.h"

class QLabel;

namespace kvt {
struct AppState;
}

namespace kvt::gui {

// Reads the databases of a Database folder into a drawing; called on a
// worker thread, so it touches nothing but its folder.
using MapLoad = std::function<readback::MapDrawing(const std::string& database_folder)>;
readback::MapDrawing LoadMapDrawing(const std::string& database_folder);

class MapWidget : public QWidget {
  Q_OBJECT

 public:
  explicit MapWidget(readback::MapDrawing drawing = {}, QWidget* parent = nullptr);
  // A new drawing keeps the view, unless there was nothing to see before.
  void SetDrawing(readback::MapDrawing drawing);
  const readback::MapDrawing& drawing() const { return drawing_; }
  void SetLayerVisible(readback::MapLayer layer, bool visible);
  void ZoomBy(double factor, QPointF about);
  // Moves the map by a distance on the screen, as a drag does.
  void PanBy(QPointF pixels);
  void ShowAll();
  const readback::MapView& view() const { return view_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void KeepCentreWithinTheWorld();
  readback::MapDrawing drawing_;
  readback::MapView view_;
  readback::LayerSet layers_ = readback::kAllLayers;
  QPointF drag_from_;
  bool fitted_ = false;
};

class MapViewDialog : public QDialog {
  Q_OBJECT

 public:
  // Reads the databases of the program folder's Database folder; the
  // dialog shows at once and the map follows when the reading ends.
  MapViewDialog(const AppState& state, QWidget* parent = nullptr, MapLoad load = LoadMapDrawing);
  MapWidget* map() const { return map_; }
  // Reads the databases again. While a reading runs, one more follows it
  // (the files may have changed under it); none starts beside it.
  void Reload();
  bool Loading() const { return loading_; }

 signals:
  void Loaded();

 private:
  // Sized and placed within the available room of the screen, over the window if there is one.
  void FitTheScreen(const QWidget* over);
  void StartLoad();
  void LoadEnded();

  std::string folder_;
  MapLoad load_;
  MapWidget* map_;
  QLabel* note_;
  QFutureWatcher<readback::MapDrawing> watcher_;
  bool loading_ = false;
  bool load_again_ = false;
};

}  // namespace kvt::gui
