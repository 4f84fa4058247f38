/*
 * Turns a wheel into picture bytes and files. The SVG text from WheelSvg is either returned as it
 * is, or painted through QSvgRenderer onto a transparent square image and encoded as PNG in
 * memory. WriteWheelPicture hands the making of those bytes to richtext::WriteMadeFile, and both
 * DrawWheel overloads centre the drawing in the largest square that fits the rectangle.
 */
#include "wheel/wheel_file.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <cctype>

#include "wheel/wheel_svg.h"

namespace velmorix::wheel {

namespace {

bool EndsWithIgnoringCase(std::string_view text, std::string_view end) {
  // The extension is compared at the end of the name, character by character after tolower, so
  // "CHART.SVG" matches ".svg"; a name shorter than the extension never matches. The cast to
  // unsigned char keeps tolower defined for bytes above 127.
  return text.size() >= end.size() &&
         std::equal(end.begin(), end.end(), text.end() - static_cast<std::ptrdiff_t>(end.size()),
                    [](char a, char b) {
                      return std::tolower(static_cast<unsigned char>(a)) ==
                             std::tolower(static_cast<unsigned char>(b));
                    });
}

}  // namespace

std::string_view ExtensionOf(PictureFormat format) {
  return format == PictureFormat::Svg ? ".svg" : ".png";
}

std::optional<PictureFormat> PictureFormatOf(std::string_view fileName) {
  for (const PictureFormat format : {PictureFormat::Svg, PictureFormat::Png}) {
    if (EndsWithIgnoringCase(fileName, ExtensionOf(format))) {
      return format;
    }
  }
  // A name with neither extension, an empty one included, gives nothing.
  return std::nullopt;
}

std::optional<QByteArray> WheelPicture(const Wheel& wheel, PictureFormat format, int size) {
  const QByteArray svg = QByteArray::fromStdString(WheelSvg(wheel, size));
  if (format == PictureFormat::Svg) {
    return svg;
  }
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  // QImage reports through isNull that it could not allocate size × size pixels.
  if (image.isNull()) {
    return std::nullopt;  // no memory for that many pixels
  }
  // A new QImage's pixels are not initialised, so it is cleared before painting.
  image.fill(Qt::transparent);
  {
    // The painter lives in its own block so that it has finished with the image before the image
    // is saved.
    QPainter painter(&image);
    DrawWheel(painter, QRectF(0, 0, size, size), svg);
  }
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  // The PNG is encoded into the byte array, so a failing encoder gives nothing without touching
  // any file.
  if (!image.save(&buffer, "PNG")) {
    return std::nullopt;
  }
  return png;
}

std::optional<std::string> WriteWheelPicture(const Wheel& wheel, const std::string& path,
                                             PictureFormat format, int size,
                                             richtext::UnreadPipe unreadPipe) {
  // The lambda captures by reference and is called inside WriteMadeFile.
  return richtext::WriteMadeFile(
      path, [&] { return WheelPicture(wheel, format, size); },
      "The chart could not be drawn at that size", unreadPipe);
}

void DrawWheel(QPainter& painter, const QRectF& area, const QByteArray& svg) {
  QSvgRenderer drawing(svg);
  DrawWheel(painter, area, drawing);
}

void DrawWheel(QPainter& painter, const QRectF& area, QSvgRenderer& drawing) {
  // The shorter side sets the square: an 800 × 600 area gives a 600-unit square from x 100 to 700.
  const double side = std::min(area.width(), area.height());
  painter.setRenderHint(QPainter::Antialiasing);
  drawing.render(
      &painter, QRectF(area.center().x() - side / 2.0, area.center().y() - side / 2.0, side, side));
}

}  // namespace velmorix::wheel
