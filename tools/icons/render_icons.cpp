// Renders the program's icon to the PNG sizes desktops look for:
// velmorix-render-icons ICON.svg OUTPUT_FOLDER  (writes velmorix-48.png, -128 and -256)
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

// QGuiApplication is created before the argument check.
int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: velmorix-render-icons ICON.svg OUTPUT_FOLDER\n");
    return 2;
  }
  QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
  if (!renderer.isValid()) {
    std::fprintf(stderr, "%s: not a picture\n", argv[1]);
    return 1;
  }
  // Each size is drawn afresh from the vector source, and render() with no bounds stretches the
  // picture over the whole square image.
  for (const int size : {48, 128, 256}) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialized memory, so it is cleared to transparent before drawing.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    painter.end();
    const QString path =
        QString::fromLocal8Bit(argv[2]) + QStringLiteral("/velmorix-%1.png").arg(size);
    // The first file that cannot be written ends the run with 1, and sizes already saved stay on
    // disk.
    if (!image.save(path)) {
      std::fprintf(stderr, "%s: cannot write\n", qPrintable(path));
      return 1;
    }
  }
  return 0;
}
