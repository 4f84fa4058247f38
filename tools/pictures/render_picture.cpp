// Draws one of the program's pictures at one size, as the program would draw it:
//   velmorix-render-picture PICTURE.svg OUTPUT WIDTH HEIGHT
// OUTPUT ending in ".png" is a PNG file (the desktop icons of content/pictures/icons/);
// any other name gets the program's own uncompressed pixel file (ui/platform/pixel_file.h),
// which the build makes for the pictures the program shows while it starts.
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>
#include <cstdio>
#include <cstdlib>

#include "ui/platform/pixel_file.h"

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: velmorix-render-picture PICTURE.svg OUTPUT WIDTH HEIGHT\n");
    return 2;
  }
  const int width = std::atoi(argv[3]);
  const int height = std::atoi(argv[4]);
  QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
  if (!renderer.isValid() || width <= 0 || height <= 0) {
    std::fprintf(stderr, "%s: not a picture, or not a size\n", argv[1]);
    return 1;
  }
  const QImage image = velmorix::ui::DrawPicture(renderer, QSize(width, height));
  const QString output = QString::fromLocal8Bit(argv[2]);
  bool written = false;
  if (output.endsWith(QStringLiteral(".png"))) {
    written = image.save(output);
  } else {
    QSaveFile file(output);
    written = file.open(QIODevice::WriteOnly) &&
              file.write(velmorix::ui::ToPixelFile(image)) >= 0 && file.commit();
  }
  if (!written) {
    std::fprintf(stderr, "%s: cannot write\n", argv[2]);
    return 1;
  }
  return 0;
}
