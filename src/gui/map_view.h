#pragma once
// The Map view: the drawing of the databases that kvtdb preview writes,
// painted with QPainter; the wheel zooms about the pointer, dragging pans,
// and each layer can be switched off.
#include <QDialog>
#include <QPoint>
#include <QWidget>

#include "inspect/map_drawing.h"
#include "inspect/map_painter.h"

namespace kvt {
struct AppState;
}

namespace kvt::gui {

class MapWidget : public QWidget {
  Q_OBJECT

 public:
  explicit MapWidget(inspect::MapDrawing drawing, QWidget* parent = nullptr);
  void SetLayerVisible(inspect::MapLayer layer, bool visible);
  void ZoomBy(double factor, QPointF about);
  void ShowAll();
  const inspect::MapView& view() const { return view_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  inspect::MapDrawing drawing_;
  inspect::MapView view_;
  inspect::LayerSet layers_ = inspect::kAllLayers;
  QPointF drag_from_;
  bool fitted_ = false;
};

class MapViewDialog : public QDialog {
  Q_OBJECT

 public:
  // Reads the databases of the program folder's Database folder.
  MapViewDialog(const AppState& state, QWidget* parent = nullptr);
  MapWidget* map() const { return map_; }

 private:
  MapWidget* map_;
};

}  // namespace kvt::gui
