#include "map_view.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "app/app_state.h"

namespace kvt::gui {

namespace {

QColor ToQt(readback::Colour c, double alpha = 1) { return QColor(c.r, c.g, c.b, static_cast<int>(alpha * 255)); }

class PainterCanvas : public readback::MapCanvas {
 public:
  explicit PainterCanvas(QPainter& p) : p_(p) {}

  void Path(const std::vector<readback::ScreenPoint>& points, const readback::Style& style, bool closed) override {
    if (points.empty()) return;
    QPainterPath path(QPointF(points[0].x, points[0].y));
    for (std::size_t i = 1; i < points.size(); ++i) path.lineTo(points[i].x, points[i].y);
    if (closed) path.closeSubpath();
    QPen pen(ToQt(style.stroke), style.width);
    if (style.dashed) pen.setDashPattern({6 / std::max(style.width, 0.5), 3 / std::max(style.width, 0.5)});
    p_.setPen(style.width > 0 ? pen : QPen(Qt::NoPen));
    p_.setBrush(closed && style.fill ? QBrush(ToQt(*style.fill, style.fill_opacity)) : QBrush(Qt::NoBrush));
    p_.drawPath(path);
  }

  void Text(readback::ScreenPoint at, std::string_view utf8, double size, readback::Colour colour) override {
    QFont f = p_.font();
    f.setPixelSize(static_cast<int>(size + 1));
    p_.setFont(f);
    p_.setPen(ToQt(colour));
    p_.drawText(QPointF(at.x, at.y), QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
  }

 private:
  QPainter& p_;
};

}  // namespace

MapWidget::MapWidget(readback::MapDrawing drawing, QWidget* parent) : QWidget(parent), drawing_(std::move(drawing)) {
  setObjectName("mapWidget");
  setMinimumSize(400, 300);
  setMouseTracking(false);
}

void MapWidget::SetLayerVisible(readback::MapLayer layer, bool visible) {
  layers_[static_cast<std::size_t>(layer)] = visible;
  update();
}

void MapWidget::ShowAll() {
  view_ = readback::FitView(drawing_.bounds, width(), height());
  fitted_ = true;
  update();
}

void MapWidget::ZoomBy(double factor, QPointF about) {
  // The point under the pointer stays where it is.
  readback::GeoPoint g = view_.Unproject({about.x(), about.y()});
  view_.scale = std::clamp(view_.scale * factor, 1.0, 1e6);
  readback::ScreenPoint moved = view_.Project(g);
  view_.centre_lat -= (moved.y - about.y()) / view_.scale;
  view_.centre_lon += (moved.x - about.x()) / (view_.coslat * view_.scale);
  update();
}

void MapWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  PainterCanvas canvas(p);
  readback::PaintMap(drawing_, view_, layers_, canvas);
}

void MapWidget::resizeEvent(QResizeEvent*) {
  if (!fitted_) return ShowAll();
  view_.width = width();
  view_.height = height();
}

void MapWidget::wheelEvent(QWheelEvent* event) {
  double steps = event->angleDelta().y() / 120.0;
  ZoomBy(std::pow(1.25, steps), event->position());
  event->accept();
}

void MapWidget::mousePressEvent(QMouseEvent* event) { drag_from_ = event->position(); }

void MapWidget::mouseMoveEvent(QMouseEvent* event) {
  if (!(event->buttons() & Qt::LeftButton)) return;
  QPointF d = event->position() - drag_from_;
  drag_from_ = event->position();
  view_.centre_lat += d.y() / view_.scale;
  view_.centre_lon -= d.x() / (view_.coslat * view_.scale);
  update();
}

MapViewDialog::MapViewDialog(const AppState& state, QWidget* parent) : QDialog(parent) {
  setObjectName("frmMapView");
  setWindowTitle("Map View");
  std::vector<std::string> problems;
  readback::MapSources sources = readback::ReadMapSources(state.DatabaseFolder(), problems);
  readback::MapDrawing drawing = readback::BuildMapDrawing(sources);
  bool empty = drawing.primitives.empty();
  drawing.problems = problems;
  map_ = new MapWidget(std::move(drawing), this);

  auto* layers = new QVBoxLayout;
  for (std::size_t l = 0; l < readback::kMapLayerCount; ++l) {
    auto layer = static_cast<readback::MapLayer>(l);
    auto* box = new QCheckBox(QString::fromLatin1(readback::LayerName(layer)), this);
    box->setObjectName(QString("layer_") + readback::LayerId(layer));
    box->setChecked(true);
    connect(box, &QCheckBox::toggled, this, [this, layer](bool on) { map_->SetLayerVisible(layer, on); });
    layers->addWidget(box);
  }
  auto* all = new QPushButton("Show &all", this);
  connect(all, &QPushButton::clicked, map_, &MapWidget::ShowAll);
  layers->addWidget(all);
  layers->addStretch();

  auto* row = new QHBoxLayout;
  row->addLayout(layers);
  row->addWidget(map_, 1);
  auto* top = new QVBoxLayout(this);
  top->addLayout(row, 1);
  std::string note;
  if (empty) note = "Nothing to draw: the Database folder holds no database yet.";
  for (const std::string& p : problems) note += (note.empty() ? "" : "\n") + p;
  if (!note.empty()) {
    auto* label = new QLabel(QString::fromStdString(note), this);
    label->setObjectName("lblMapProblems");
    top->addWidget(label);
  }
  resize(1000, 720);
}

}  // namespace kvt::gui
