#include "ui/sky/frmLatitudeSelect.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "ui/platform/help_key.h"
#include "ui/platform/look.h"
#include "ui/sky/sky_layout.h"

namespace velmorix::ui {

namespace {
constexpr double kTwipsPerPixel = 15.0;
}

LatitudeMap::LatitudeMap(QWidget* parent) : QLabel(parent) {
  setObjectName(QStringLiteral("Picture1"));
  setAccessibleName(tr("World map: point at the latitude of birth"));
  setMouseTracking(true);
  setCursor(Qt::CrossCursor);
  QPixmap map(QStringLiteral(":/pictures/world-map.png"));
  setPixmap(map);
  setFixedSize(map.size());
}

void LatitudeMap::ShowGuide(int y) {
  guide_ = y;
  band_.reset();
  update();
}

void LatitudeMap::ShowBand(int from, int to) {
  band_ = std::make_pair(std::min(from, to), std::max(from, to));
  guide_.reset();
  update();
}

void LatitudeMap::mouseMoveEvent(QMouseEvent* event) {
  emit moved(event->position().y() * kTwipsPerPixel);
}
void LatitudeMap::mousePressEvent(QMouseEvent* event) {
  emit pressed(event->position().y() * kTwipsPerPixel);
}
void LatitudeMap::mouseReleaseEvent(QMouseEvent* event) {
  emit released(event->position().y() * kTwipsPerPixel);
}

void LatitudeMap::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  QPainter painter(this);
  // Not-xor: drawn twice, the map comes back; here the map is repainted each time instead.
  painter.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
  if (guide_) {
    painter.setPen(Qt::black);
    painter.drawLine(0, *guide_, width(), *guide_);
  }
  if (band_) {
    painter.fillRect(QRect(0, band_->first, width(), band_->second - band_->first + 1),
                     QColor(0, 0, 112));
  }
}

frmLatitudeSelect::frmLatitudeSelect(float& yDegree, QWidget* owner)
    : QDialog(owner), yDegree_(yDegree) {
  setObjectName(QStringLiteral("frmLatitudeSelect"));
  setWindowTitle(QStringLiteral("Latitide of brith - Please Select"));
  SetHelpPage(this, QStringLiteral("latitude.html"));
  setWindowFlags(kToolWindowFlags);
  setWindowModality(Qt::WindowModal);
  setAccessibleName(tr("Latitude of birth"));
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, QColor(0, 0, 192));
  setPalette(palette);
  setAutoFillBackground(true);

  Picture1 = new LatitudeMap(this);
  Picture1->move(0, 0);
  Label1 = new QLabel(QStringLiteral("0"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setAlignment(Qt::AlignCenter);
  Label1->setFont(Tahoma(9.75, true));
  Label1->setAccessibleName(tr("Latitude under the pointer"));
  QPalette labelPalette = Label1->palette();
  labelPalette.setColor(QPalette::WindowText, QColor(255, 255, 192));
  Label1->setPalette(labelPalette);
  Label1->setGeometry(0, Picture1->height() + 2, Picture1->width(), 20);
  setFixedSize(Picture1->width(), Picture1->height() + 24);

  connect(Picture1, &LatitudeMap::moved, this, &frmLatitudeSelect::Point);
  connect(Picture1, &LatitudeMap::pressed, this, [this](double y) {
    held_ = true;
    pressY_ = y;
  });
  connect(Picture1, &LatitudeMap::released, this, [this](double y) {
    held_ = false;
    if (y != pressY_) {
      yDegree_ = LatitudeFromMapY(y);
    }
    accept();  // hides the picker and hands the latitude to the main window
  });
  CentreOn(this, owner);
}

void frmLatitudeSelect::Point(double yTwips) {
  const int y = qRound(yTwips / kTwipsPerPixel);
  if (!held_) {
    Picture1->ShowGuide(y);
  } else if (yTwips != pressY_) {
    Picture1->ShowBand(qRound(pressY_ / kTwipsPerPixel), y);
  }
  yDegree_ = LatitudeFromMapY(yTwips);
  Label1->setText(QString::fromStdString(LatitudeText(yDegree_)));
}

void frmLatitudeSelect::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    return;  // only a pick or the close box ends the picker
  }
  QDialog::keyPressEvent(event);
}

void LatitudePicker::Open(QWidget* owner, std::function<void(float)> done) {
  window_ = new frmLatitudeSelect(yDegree_, owner);
  QObject::connect(window_, &QDialog::finished, window_, [this, done = std::move(done)] {
    frmLatitudeSelect* closed = window_;
    window_ = nullptr;
    closed->deleteLater();
    done(yDegree_);
  });
  window_->open();
}

}  // namespace velmorix::ui
