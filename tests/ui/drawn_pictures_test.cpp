// The pictures drawn at build time: the pixel files they are kept in, and the splash
// picture and window icon the program shows from them, against the SVGs drawn now.
#include <QIcon>
#include <QPixmap>
#include <QResource>
#include <QSvgRenderer>
#include <QtTest>

#include "ui/platform/look.h"
#include "ui/platform/pixel_file.h"

using namespace velmorix::ui;

namespace {

QImage DrawnNow(const QString& fileName, QSize pixels) {
  QSvgRenderer renderer(QStringLiteral(VELMORIX_PICTURE_DIR "/") + fileName);
  return DrawPicture(renderer, pixels);
}

}  // namespace

class DrawnPicturesTest : public QObject {
  Q_OBJECT

 private slots:
  void aPixelFileKeepsEveryPixel() {
    // Translucent and opaque pixels of several colours, in a picture wider than tall.
    QImage picture(5, 3, QImage::Format_ARGB32);
    for (int y = 0; y < 3; ++y) {
      for (int x = 0; x < 5; ++x) {
        picture.setPixel(x, y, qRgba(40 * x, 90 * y, 200 - 30 * x, 60 + 45 * y));
      }
    }
    const QByteArray file = ToPixelFile(picture);
    QCOMPARE(file.size(), 12 + 5 * 3 * 4);
    QCOMPARE(file.left(4), QByteArray("VXPX"));
    QCOMPARE(file.at(4), char{5});  // the width, little-endian
    QCOMPARE(file.at(8), char{3});
    const QImage back = FromPixelFile(file);
    QCOMPARE(back.size(), QSize(5, 3));
    QCOMPARE(back, picture.convertToFormat(QImage::Format_ARGB32_Premultiplied));
  }

  void aDamagedPixelFileIsNoPicture_data() {
    QTest::addColumn<QByteArray>("file");
    const QByteArray whole = ToPixelFile(QImage(4, 2, QImage::Format_ARGB32_Premultiplied));
    QByteArray otherMark = whole;
    otherMark[0] = 'P';
    QByteArray noWidth = whole;
    noWidth[4] = 0;
    QByteArray huge = whole;
    huge[7] = 0x7f;  // a width of about two thousand million
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("the header only") << whole.left(12);
    QTest::newRow("one byte short") << whole.chopped(1);
    QTest::newRow("one byte over") << whole + '\0';
    QTest::newRow("another mark") << otherMark;
    QTest::newRow("no width") << noWidth;
    QTest::newRow("a huge width") << huge;
  }
  void aDamagedPixelFileIsNoPicture() {
    QFETCH(QByteArray, file);
    QVERIFY(FromPixelFile(file).isNull());
  }

  // The build draws these at start-up sizes; each must be the picture the SVG gives today.
  void theSplashPictureIsTheSvgDrawnAtItsSize() {
    QVERIFY(QResource(QStringLiteral(":/prerendered/splash-480x300")).isValid());
    const QImage shown = Picture(QStringLiteral("splash.svg"), {480, 300}).toImage();
    QCOMPARE(shown.size(), QSize(480, 300));
    QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32_Premultiplied),
             DrawnNow(QStringLiteral("splash.svg"), {480, 300}));
  }

  void theWindowIconHasTheSizesTheWindowManagerIsGiven() {
    SetUpApplication();
    const QIcon icon = QGuiApplication::windowIcon();
    const QList<QSize> sizes = icon.availableSizes();
    QCOMPARE(sizes, (QList<QSize>{{16, 16}, {32, 32}, {64, 64}, {128, 128}}));
    for (const QSize& size : sizes) {
      QVERIFY(QResource(QStringLiteral(":/prerendered/icon-%1x%1").arg(size.width())).isValid());
      QCOMPARE(icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
               DrawnNow(QStringLiteral("icon.svg"), size));
    }
  }

  void aPictureNotDrawnAtBuildTimeIsDrawnFromItsSvg() {
    const QImage shown = Picture(QStringLiteral("icon.svg"), {48, 48}).toImage();
    QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32_Premultiplied),
             DrawnNow(QStringLiteral("icon.svg"), {48, 48}));
  }
};

QTEST_MAIN(DrawnPicturesTest)
#include "drawn_pictures_test.moc"
