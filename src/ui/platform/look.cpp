#include "ui/platform/look.h"

#include <QAbstractButton>
#include <QFont>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QResource>
#include <QSvgRenderer>

#include "ui/platform/pixel_file.h"

namespace velmorix::ui {

namespace {

// The picture at that many device pixels: drawn at build time where the build drew it at
// that size (src/ui/CMakeLists.txt), otherwise drawn now.
QImage PictureImage(const QString& fileName, QSize pixels) {
  QString stem = fileName;
  // Only a .svg ending is dropped, so "icon.svg" at 32x32 looks for :/prerendered/icon-32x32.
  stem.chop(fileName.endsWith(QStringLiteral(".svg")) ? 4 : 0);
  const QResource drawn(
      QStringLiteral(":/prerendered/%1-%2x%3").arg(stem).arg(pixels.width()).arg(pixels.height()));
  if (drawn.isValid()) {
    QImage image = FromPixelFile(drawn.uncompressedData());
    // A pixel file that FromPixelFile rejects, or one of another size, is passed over and the SVG
    // is drawn instead.
    if (image.size() == pixels) {
      return image;
    }
  }
  QSvgRenderer renderer(QStringLiteral(":/pictures/") + fileName);
  return DrawPicture(renderer, pixels);
}

}  // namespace

void SetUpApplication() {
  QGuiApplication::setApplicationName(QStringLiteral("Velmorix"));
  // The sizes the window manager is given for every window (the icon's drawn ones).
  QIcon icon;
  for (const int side : {16, 32, 64, 128}) {
    icon.addPixmap(QPixmap::fromImage(PictureImage(QStringLiteral("icon.svg"), {side, side})));
  }
  QGuiApplication::setWindowIcon(icon);
  // Liberation Sans keeps close to Tahoma's widths and has true bold faces (a Tahoma copy
  // that draws small sizes from bitmaps would lose its bold).
  QFont::insertSubstitutions(QStringLiteral("Tahoma"),
                             {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
  QFont::insertSubstitutions(QStringLiteral("Arial"),
                             {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
}

void SetNoCaption(QWidget* window) {
  window->setWindowTitle(QStringLiteral(" "));
}

void CentreOn(QWidget* window, const QWidget* owner) {
  if (owner) {
    // The two centres are matched in global coordinates. With the owner's centre at (500,300) and
    // a 200x100 window, whose rect centre is (99,49), the window moves to (401,251).
    window->move(owner->mapToGlobal(owner->rect().center()) - window->rect().center());
  }
}

QFont Tahoma(double points, FontStyle style) {
  QFont font(QStringLiteral("Tahoma"));
  font.setPointSizeF(points);
  font.setBold(style.bold);
  font.setItalic(style.italic);
  return font;
}

QPixmap Picture(const QString& fileName, QSize size) {
  // Without an application object the ratio is 1. At ratio 2, a 32x32 request reads 64x64 pixels,
  // and the tag keeps the pixmap laid out at 32x32.
  const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
  QImage image = PictureImage(fileName, size * ratio);
  image.setDevicePixelRatio(ratio);
  return QPixmap::fromImage(std::move(image));
}

void SetTextColour(QWidget* widget, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, colour);
  widget->setPalette(palette);
}

void SetBack(QWidget* widget, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, colour);
  widget->setPalette(palette);
  // Without autofill, the palette's Window colour would not be painted behind the widget.
  widget->setAutoFillBackground(true);
}

void SetButtonBack(QAbstractButton* button, const QColor& colour) {
  QPalette palette = button->palette();
  palette.setColor(QPalette::Button, colour);
  button->setPalette(palette);
}

ClickLabel::ClickLabel(QWidget* parent) : QLabel(parent) {
  setFocusPolicy(Qt::TabFocus);
  setCursor(Qt::PointingHandCursor);
}

void ClickLabel::keyPressEvent(QKeyEvent* event) {
  // These keys are consumed here; any other key goes on to QLabel.
  if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return ||
      event->key() == Qt::Key_Enter) {
    emit clicked();
    return;
  }
  QLabel::keyPressEvent(event);
}

void ClickLabel::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  if (hasFocus()) {
    QPainter painter(this);
    QPen pen(palette().color(QPalette::WindowText), 1, Qt::DotLine);
    painter.setPen(pen);
    // The rectangle is shrunk by one so that the right and bottom edges of the frame fall inside
    // the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
  QLabel::mouseReleaseEvent(event);
  // Only a left-button release inside the label counts, so a press dragged off the label clicks
  // nothing.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    emit clicked();
  }
}

}  // namespace velmorix::ui
