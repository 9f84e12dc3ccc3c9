#include "map_view.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPromise>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QThreadPool>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>

#include "app/app_state.h"

namespace kvt::gui {

namespace {

// One wheel notch, one + or -.
constexpr double kZoomStep = 1.25;
// The size the map opens at, where the screen has room for it.
constexpr QSize kOpenSize(1000, 720);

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
    if (closed && style.hatch) p_.fillPath(path, QBrush(ToQt(*style.hatch, 0.6), Qt::BDiagPattern));
  }

  void Text(readback::ScreenPoint at, std::string_view utf8, double size, readback::Colour colour) override {
    QFont f = p_.font();
    f.setPixelSize(static_cast<int>(size + 1));
    p_.setFont(f);
    p_.setPen(ToQt(colour));
    p_.drawText(QPointF(at.x, at.y), QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
  }

  void Label(readback::ScreenPoint at, std::string_view utf8, double size, readback::Colour colour) override {
    QFont f = p_.font();
    f.setPixelSize(static_cast<int>(size + 1));
    QPainterPath path;
    path.addText(QPointF(at.x, at.y), f, QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
    p_.strokePath(path, QPen(QColor(255, 255, 255, 215), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p_.fillPath(path, ToQt(colour));
  }

 private:
  QPainter& p_;
};

}  // namespace

readback::MapDrawing LoadMapDrawing(const std::string& database_folder) {
  std::vector<std::string> problems;
  readback::MapSources sources = readback::ReadMapSources(database_folder, problems);
  readback::MapDrawing drawing = readback::BuildMapDrawing(sources);
  drawing.problems = std::move(problems);
  return drawing;
}

MapWidget::MapWidget(readback::MapDrawing drawing, QWidget* parent) : QWidget(parent), drawing_(std::move(drawing)) {
  setObjectName("mapWidget");
  // Small enough for the dialog to fit a small screen at a large scale factor.
  setMinimumSize(160, 120);
  setMouseTracking(false);
  setFocusPolicy(Qt::StrongFocus);
}

void MapWidget::SetDrawing(readback::MapDrawing drawing) {
  const bool was_empty = drawing_.primitives.empty();
  drawing_ = std::move(drawing);
  if (was_empty) {
    fitted_ = false;
    if (isVisible()) ShowAll();  // otherwise the first resize fits it
  }
  update();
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
  KeepCentreWithinTheWorld();
  update();
}

void MapWidget::KeepCentreWithinTheWorld() {
  // The map repeats every 360°: a turn more or less shows the same.
  view_.centre_lon -= 360 * std::round(view_.centre_lon / 360);
}

void MapWidget::PanBy(QPointF pixels) {
  view_.centre_lat += pixels.y() / view_.scale;
  view_.centre_lon -= pixels.x() / (view_.coslat * view_.scale);
  KeepCentreWithinTheWorld();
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
  ZoomBy(std::pow(kZoomStep, steps), event->position());
  event->accept();
}

void MapWidget::mousePressEvent(QMouseEvent* event) { drag_from_ = event->position(); }

void MapWidget::mouseMoveEvent(QMouseEvent* event) {
  if (!(event->buttons() & Qt::LeftButton)) return;
  QPointF d = event->position() - drag_from_;
  drag_from_ = event->position();
  PanBy(d);
}

void MapWidget::keyPressEvent(QKeyEvent* event) {
  // The keys do what a wheel notch over the middle and a short drag do; an
  // arrow shows more of its side, as on other maps.
  const QPointF middle(width() / 2.0, height() / 2.0);
  const double step = std::min(width(), height()) / 8.0;
  switch (event->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:  // + without Shift
      ZoomBy(kZoomStep, middle);
      break;
    case Qt::Key_Minus:
      ZoomBy(1 / kZoomStep, middle);
      break;
    case Qt::Key_Left:
      PanBy({step, 0});
      break;
    case Qt::Key_Right:
      PanBy({-step, 0});
      break;
    case Qt::Key_Up:
      PanBy({0, step});
      break;
    case Qt::Key_Down:
      PanBy({0, -step});
      break;
    default:
      return QWidget::keyPressEvent(event);
  }
  event->accept();
}

MapViewDialog::MapViewDialog(const AppState& state, QWidget* parent, MapLoad load)
    : QDialog(parent), folder_(state.DatabaseFolder()), load_(std::move(load)) {
  setObjectName("frmMapView");
  setWindowTitle("Map View");
  map_ = new MapWidget({}, this);

  // The layers scroll where the screen is short.
  auto* column = new QWidget;
  auto* layers = new QVBoxLayout(column);
  layers->setContentsMargins(0, 0, 0, 0);
  for (std::size_t l = 0; l < readback::kMapLayerCount; ++l) {
    auto layer = static_cast<readback::MapLayer>(l);
    auto* box = new QCheckBox(QString::fromLatin1(readback::LayerName(layer)), column);
    box->setObjectName(QString("layer_") + readback::LayerId(layer));
    box->setChecked(true);
    connect(box, &QCheckBox::toggled, this, [this, layer](bool on) { map_->SetLayerVisible(layer, on); });
    layers->addWidget(box);
  }
  layers->addStretch();
  auto* scroll = new QScrollArea(this);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setWidgetResizable(true);
  scroll->setWidget(column);
  scroll->setMinimumWidth(column->sizeHint().width() + scroll->verticalScrollBar()->sizeHint().width());
  scroll->setMinimumHeight(2 * fontMetrics().lineSpacing());

  auto* all = new QPushButton("Show &all", this);
  connect(all, &QPushButton::clicked, map_, &MapWidget::ShowAll);
  auto* side = new QVBoxLayout;
  side->addWidget(scroll, 1);
  side->addWidget(all);

  auto* row = new QHBoxLayout;
  row->addLayout(side);
  row->addWidget(map_, 1);
  auto* top = new QVBoxLayout(this);
  top->addLayout(row, 1);
  note_ = new QLabel(this);
  note_->setObjectName("lblMapNote");
  note_->setWordWrap(true);
  top->addWidget(note_);

  FitTheScreen(parent ? parent->window() : nullptr);
  map_->setFocus();

  connect(&watcher_, &QFutureWatcher<readback::MapDrawing>::finished, this, &MapViewDialog::LoadEnded);
  StartLoad();
}

void MapViewDialog::FitTheScreen(const QWidget* over) {
  // All in the screen's scaled pixels, so any scale factor fits. The frame
  // is not known before the dialog shows: the window's own is the best
  // guess, and a twentieth of the room on each side is kept besides.
  const QRect room = (over ? over->screen() : screen())->availableGeometry();
  QMargins frame;
  if (over) {
    const QRect f = over->frameGeometry(), g = over->geometry();
    frame = {g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom()};
  }
  const QRect inner =
      room.marginsRemoved({room.width() / 20, room.height() / 20, room.width() / 20, room.height() / 20});
  resize(kOpenSize.boundedTo(inner.size().shrunkBy(frame)));
  // Centred over the window, moved in where that would leave the room.
  QRect outer(QPoint(), size().grownBy(frame));
  outer.moveCenter(over ? over->frameGeometry().center() : inner.center());
  outer.moveTo(
      std::clamp(outer.left(), inner.left(), std::max(inner.left(), inner.left() + inner.width() - outer.width())),
      std::clamp(outer.top(), inner.top(), std::max(inner.top(), inner.top() + inner.height() - outer.height())));
  move(outer.topLeft());
}

void MapViewDialog::Reload() {
  if (loading_) {
    load_again_ = true;
    return;
  }
  StartLoad();
}

void MapViewDialog::StartLoad() {
  loading_ = true;
  load_again_ = false;
  setCursor(Qt::BusyCursor);
  note_->setText("Reading the databases...");
  note_->show();
  // The promise outlives the dialog if it closes first; its result then
  // goes nowhere.
  auto promise = std::make_shared<QPromise<readback::MapDrawing>>();
  watcher_.setFuture(promise->future());
  promise->start();
  QThreadPool::globalInstance()->start([promise, load = load_, folder = folder_] {
    readback::MapDrawing drawing;
    try {
      drawing = load(folder);
    } catch (const std::exception& e) {
      drawing = {};
      drawing.problems.push_back(std::string("the databases could not be read: ") + e.what());
    }
    promise->addResult(std::move(drawing));
    promise->finish();
  });
}

void MapViewDialog::LoadEnded() {
  if (load_again_) return StartLoad();  // what was read may be older than the files
  readback::MapDrawing drawing = watcher_.future().takeResult();
  std::string note;
  if (drawing.primitives.empty()) note = "Nothing to draw: the Database folder holds no database yet.";
  for (const std::string& p : drawing.problems) note += (note.empty() ? "" : "\n") + p;
  note_->setText(QString::fromStdString(note));
  note_->setVisible(!note.empty());
  map_->SetDrawing(std::move(drawing));
  loading_ = false;
  unsetCursor();
  emit Loaded();
}

}  // namespace kvt::gui
