#pragma once
// The Map view: the drawing of the databases that kvtdb preview writes,
// painted with QPainter; the wheel zooms about the pointer, dragging pans,
// and each layer can be switched off.
#include <QDialog>
#include <QPoint>
#include <QWidget>

#include "readback/map_drawing.h"
#include "readback/map_painter.h"

namespace kvt {
struct AppState;
}

namespace kvt::gui {

class MapWidget : public QWidget {
  Q_OBJECT

 public:
  explicit MapWidget(readback::MapDrawing drawing, QWidget* parent = nullptr);
  void SetLayerVisible(readback::MapLayer layer, bool visible);
  void ZoomBy(double factor, QPointF about);
  void ShowAll();
  const readback::MapView& view() const { return view_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  readback::MapDrawing drawing_;
  readback::MapView view_;
  readback::LayerSet layers_ = readback::kAllLayers;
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
