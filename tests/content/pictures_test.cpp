// Every picture the program shows exists, loads and has its size.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <string>
#include <vector>

namespace {

struct Picture {
  std::string name;
  int width, height;  // pixels
};

std::string Numbered(const char* stem, int n) {
  char name[40];
  std::snprintf(name, sizeof name, "%s-%02d.svg", stem, n);
  return name;
}

std::vector<Picture> SvgPictures() {
  std::vector<Picture> pictures;
  for (int s = 1; s <= 12; ++s) {
    pictures.push_back({Numbered("sign-large", s), 96, 96});
    pictures.push_back({Numbered("sign-small", s), 32, 32});
  }
  for (int p = 1; p <= 10; ++p) {
    pictures.push_back({Numbered("planet-large", p), 64, 64});
    pictures.push_back({Numbered("planet-small", p), 24, 24});
  }
  for (int card = 0; card <= 21; ++card) {
    pictures.push_back({Numbered("card", card), 80, 128});
  }
  // The solar-system view: 240 twips for a planet, 135 for the Moon, 405 for the Sun.
  for (int body = 0; body <= 8; ++body) {
    pictures.push_back({Numbered("body", body), 16, 16});
  }
  pictures.push_back({Numbered("body", 9), 9, 9});
  pictures.push_back({Numbered("body", 10), 27, 27});
  pictures.push_back({"icon.svg", 256, 256});
  pictures.push_back({"splash.svg", 480, 300});
  pictures.push_back({"about.svg", 128, 128});
  return pictures;
}

const std::string kPictureDir = VELMORIX_PICTURE_DIR;

TEST(Pictures, EverySvgLoadsAtItsSize) {
  for (const Picture& p : SvgPictures()) {
    SCOPED_TRACE(p.name);
    QSvgRenderer renderer(QString::fromStdString(kPictureDir + "/" + p.name));
    ASSERT_TRUE(renderer.isValid());
    EXPECT_EQ(renderer.defaultSize(), QSize(p.width, p.height));
    // Something is drawn: the rendered picture is not blank.
    QImage image(p.width, p.height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    bool drawn = false;
    for (int y = 0; y < image.height() && !drawn; ++y) {
      for (int x = 0; x < image.width() && !drawn; ++x) {
        drawn = qAlpha(image.pixel(x, y)) != 0;
      }
    }
    EXPECT_TRUE(drawn);
  }
}

TEST(Pictures, WorldMapMatchesTheLatitudeRule) {
  QImage map(QString::fromStdString(kPictureDir + "/world-map.png"));
  ASSERT_FALSE(map.isNull());
  EXPECT_EQ(map.size(), QSize(308, 186));
  // The equator is drawn on row 93 and the parallel of 30 degrees north on row 57
  // (1395 twips less 30 / 90 * 1600, at 15 twips a pixel): mid-Pacific both differ from
  // the sea one row above them.
  const int pacific = 20;
  EXPECT_NE(map.pixel(pacific, 93), map.pixel(pacific, 92));
  EXPECT_NE(map.pixel(pacific, 57), map.pixel(pacific, 56));
  EXPECT_EQ(map.pixel(pacific, 92), map.pixel(pacific, 94));
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
