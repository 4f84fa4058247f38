#pragma once

// Pictures drawn ahead of time. The pictures a window shows while the program starts are
// drawn from their SVG at build time, at the size they are shown, into an uncompressed
// pixel file that is read back without decoding (a PNG decodes as slowly as the SVG draws).

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QSize>

class QSvgRenderer;

namespace velmorix::ui {

// Draws an SVG picture over the whole of an image of `pixels`, on a transparent ground.
QImage DrawPicture(QSvgRenderer& renderer, QSize pixels);

// The pixel file: "VXPX", the width and the height (32-bit, little-endian), then the rows
// top to bottom, each pixel a 32-bit little-endian premultiplied ARGB value.
QByteArray ToPixelFile(const QImage& image);
// The picture of a pixel file; a null image when the data is not a whole pixel file.
QImage FromPixelFile(QByteArrayView data);

}  // namespace velmorix::ui
