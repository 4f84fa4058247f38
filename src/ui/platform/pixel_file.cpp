/*
 * Draws SVG pictures into premultiplied ARGB images, and writes and reads them as raw pixel files.
 * Reading checks the header and the exact length before it copies the rows back.
 */
#include "ui/platform/pixel_file.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QtEndian>
#include <algorithm>
#include <iterator>

namespace velmorix::ui {

namespace {

constexpr char kMagic[4] = {'V', 'X', 'P', 'X'};
// Four bytes of magic, then the width and the height in four bytes each.
constexpr qsizetype kHeaderBytes = 12;
constexpr quint32 kLargestSide = 16384;

}  // namespace

QImage DrawPicture(QSvgRenderer& renderer, QSize pixels) {
  QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
  return image;
}

QByteArray ToPixelFile(const QImage& picture) {
  const QImage image = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const auto width = static_cast<quint32>(image.width());
  const auto height = static_cast<quint32>(image.height());
  // A 3x2 picture makes 12 + 4*3*2 = 36 bytes.
  QByteArray file(kHeaderBytes + qsizetype{4} * width * height, Qt::Uninitialized);
  char* out = file.data();
  std::copy(std::begin(kMagic), std::end(kMagic), out);
  qToLittleEndian(width, out + 4);
  qToLittleEndian(height, out + 8);
  for (int y = 0; y < image.height(); ++y) {
    // Each row is converted as whole 32-bit values, so the file's byte order is the same on any
    // machine.
    qToLittleEndian<quint32>(image.constScanLine(y), image.width(),
                             out + kHeaderBytes + qsizetype{4} * width * y);
  }
  return file;
}

QImage FromPixelFile(QByteArrayView data) {
  if (data.size() < kHeaderBytes || !data.startsWith(QByteArrayView(kMagic, 4))) {
    return {};
  }
  const auto width = qFromLittleEndian<quint32>(data.data() + 4);
  const auto height = qFromLittleEndian<quint32>(data.data() + 8);
  // Capping each side at 16384 keeps the int casts and the length product in range. The length
  // must match exactly, so missing or extra bytes give a null image.
  if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide ||
      data.size() != kHeaderBytes + qsizetype{4} * width * height) {
    return {};
  }
  QImage image(static_cast<int>(width), static_cast<int>(height),
               QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < image.height(); ++y) {
    qFromLittleEndian<quint32>(data.data() + kHeaderBytes + qsizetype{4} * width * y, image.width(),
                               image.scanLine(y));
  }
  return image;
}

}  // namespace velmorix::ui
