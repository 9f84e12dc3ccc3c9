#pragma once
// frmMapView in Qt: the map model's scene painted with QPainter, the layer
// switches and the note; the wheel, drags and keys go to the model.
#include <QDialog>
#include <QPointF>
#include <QWidget>

#include <memory>
#include <string>

#include "map_model.h"
#include "map_window_view.h"

class QLabel;

namespace kvt {
struct AppState;
}

namespace kvt::gui {

class MapWidget : public QWidget {
  Q_OBJECT

 public:
  explicit MapWidget(desktop::MapModel& model, QWidget* parent = nullptr);
  const readback::MapDrawing& drawing() const { return model_.drawing(); }
  const readback::MapView& view() const { return model_.view(); }
  void ZoomBy(double factor, QPointF about) { model_.ZoomBy(factor, {about.x(), about.y()}); }
  void PanBy(QPointF pixels) { model_.PanBy({pixels.x(), pixels.y()}); }
  void ShowAll() { model_.ShowAll(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  desktop::MapModel& model_;
};

class MapViewDialog : public QDialog, private desktop::MapWindowView {
  Q_OBJECT

 public:
  // A map of its own over the program folder's Database folder; the
  // dialog shows at once and the map follows when the reading ends.
  MapViewDialog(const AppState& state, QWidget* parent = nullptr, desktop::MapLoad load = desktop::LoadMapDrawing);
  // The window model's map.
  explicit MapViewDialog(desktop::MapModel& model, QWidget* parent = nullptr);
  ~MapViewDialog() override;

  MapWidget* map() const { return map_; }
  void Reload() { model_.Reload(); }
  bool Loading() const { return model_.Loading(); }

 signals:
  void Loaded();

 private:
  void Build(QWidget* parent);
  // Sized and placed within the available room of the screen, over the window if there is one.
  void FitTheScreen(const QWidget* over);
  // MapWindowView
  void Repaint() override;
  void SetNote(const std::string& text) override;
  void SetBusy(bool busy) override;
  void ReadingEnded() override;

  std::unique_ptr<desktop::MapModel> own_;
  desktop::MapModel& model_;
  MapWidget* map_ = nullptr;
  QLabel* note_ = nullptr;
};

}  // namespace kvt::gui
