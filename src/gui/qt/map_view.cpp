#include "map_view.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>

#include "app/app_state.h"
#include "texts.h"
#include "window_texts.h"

namespace kvt::gui {

namespace {

// The size the map opens at, where the screen has room for it.
constexpr QSize kOpenSize(1000, 720);

QColor ToQt(readback::Colour c, double alpha = 1) { return QColor(c.r, c.g, c.b, static_cast<int>(alpha * 255)); }

QString Utf8(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

void Paint(QPainter& p, const desktop::SceneItem& item) {
  using Kind = desktop::SceneItem::Kind;
  if (item.kind == Kind::Path) {
    const std::vector<readback::ScreenPoint>& points = item.points;
    const readback::Style& style = item.style;
    QPainterPath path(QPointF(points[0].x, points[0].y));
    for (std::size_t i = 1; i < points.size(); ++i) path.lineTo(points[i].x, points[i].y);
    if (item.closed) path.closeSubpath();
    QPen pen(ToQt(style.stroke), style.width);
    if (style.dashed) pen.setDashPattern({6 / std::max(style.width, 0.5), 3 / std::max(style.width, 0.5)});
    p.setPen(style.width > 0 ? pen : QPen(Qt::NoPen));
    p.setBrush(item.closed && style.fill ? QBrush(ToQt(*style.fill, style.fill_opacity)) : QBrush(Qt::NoBrush));
    p.drawPath(path);
    if (item.closed && style.hatch) p.fillPath(path, QBrush(ToQt(*style.hatch, 0.6), Qt::BDiagPattern));
    return;
  }
  QFont f = p.font();
  f.setPixelSize(static_cast<int>(item.size + 1));
  if (item.kind == Kind::Text) {
    p.setFont(f);
    p.setPen(ToQt(item.colour));
    p.drawText(QPointF(item.at.x, item.at.y), Utf8(item.utf8));
    return;
  }
  QPainterPath path;
  path.addText(QPointF(item.at.x, item.at.y), f, Utf8(item.utf8));
  p.strokePath(path, QPen(QColor(255, 255, 255, 215), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.fillPath(path, ToQt(item.colour));
}

}  // namespace

MapWidget::MapWidget(desktop::MapModel& model, QWidget* parent) : QWidget(parent), model_(model) {
  setObjectName("mapWidget");
  // Small enough for the dialog to fit a small screen at a large scale factor.
  setMinimumSize(160, 120);
  setMouseTracking(false);
  setFocusPolicy(Qt::StrongFocus);
}

void MapWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  for (const desktop::SceneItem& item : model_.Scene()) Paint(p, item);
}

void MapWidget::resizeEvent(QResizeEvent*) { model_.Resize(width(), height()); }

void MapWidget::wheelEvent(QWheelEvent* event) {
  model_.Wheel(event->angleDelta().y() / 120.0, {event->position().x(), event->position().y()});
  event->accept();
}

void MapWidget::mousePressEvent(QMouseEvent* event) {
  model_.DragStart({event->position().x(), event->position().y()});
}

void MapWidget::mouseMoveEvent(QMouseEvent* event) {
  if (!(event->buttons() & Qt::LeftButton)) return;
  model_.DragTo({event->position().x(), event->position().y()});
}

void MapWidget::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:  // + without Shift
      model_.Key(desktop::MapKey::Plus);
      break;
    case Qt::Key_Minus:
      model_.Key(desktop::MapKey::Minus);
      break;
    case Qt::Key_Left:
      model_.Key(desktop::MapKey::Left);
      break;
    case Qt::Key_Right:
      model_.Key(desktop::MapKey::Right);
      break;
    case Qt::Key_Up:
      model_.Key(desktop::MapKey::Up);
      break;
    case Qt::Key_Down:
      model_.Key(desktop::MapKey::Down);
      break;
    default:
      return QWidget::keyPressEvent(event);
  }
  event->accept();
}

MapViewDialog::MapViewDialog(const AppState& state, QWidget* parent, desktop::MapLoad load)
    : QDialog(parent),
      own_(std::make_unique<desktop::MapModel>(state.DatabaseFolder(), std::move(load),
                                               [this](std::function<void()> call) {
                                                 QMetaObject::invokeMethod(this, std::move(call), Qt::QueuedConnection);
                                               })),
      model_(*own_) {
  Build(parent);
}

MapViewDialog::MapViewDialog(desktop::MapModel& model, QWidget* parent) : QDialog(parent), model_(model) {
  Build(parent);
}

MapViewDialog::~MapViewDialog() { model_.Attach(nullptr); }

void MapViewDialog::Build(QWidget* parent) {
  setObjectName("frmMapView");
  setWindowTitle(desktop::kMapTitle);
  map_ = new MapWidget(model_, this);

  // The layers scroll where the screen is short.
  auto* column = new QWidget;
  auto* layers = new QVBoxLayout(column);
  layers->setContentsMargins(0, 0, 0, 0);
  for (const desktop::LayerSwitch& layer : model_.Layers()) {
    auto* box = new QCheckBox(QString::fromLatin1(layer.name.c_str()), column);
    box->setObjectName(QString("layer_") + layer.id.c_str());
    box->setChecked(layer.on);
    connect(box, &QCheckBox::toggled, this, [this, l = layer.layer](bool on) { model_.SetLayerVisible(l, on); });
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

  auto* all = new QPushButton(desktop::kShowAllText, this);
  connect(all, &QPushButton::clicked, this, [this] { model_.ShowAll(); });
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
  model_.Attach(this);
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

void MapViewDialog::Repaint() { map_->update(); }

void MapViewDialog::SetNote(const std::string& text) {
  note_->setText(Utf8(text));
  note_->setVisible(!text.empty());
}

void MapViewDialog::SetBusy(bool busy) {
  if (busy)
    setCursor(Qt::BusyCursor);
  else
    unsetCursor();
}

void MapViewDialog::ReadingEnded() { emit Loaded(); }

}  // namespace kvt::gui
