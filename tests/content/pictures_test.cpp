// Every picture the program shows exists, loads and has its size.
#include "pictures.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using velmorix::tests::kPictureDir;
using velmorix::tests::Numbered;

struct Picture {
  std::string name;
  int width, height;  // pixels
};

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
  pictures.push_back({"glyph-node.svg", 24, 24});  // the birth chart's lunar nodes
  pictures.push_back({"icon.svg", 256, 256});
  pictures.push_back({"splash.svg", 480, 300});
  pictures.push_back({"about.svg", 128, 128});
  return pictures;
}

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

// The map's own rules: pixel row y holds the latitudes (1395 - 15 * y .. 1395 - 15 * (y + 1))
// / 1600 * 90, and column x the longitudes x / 308 * 360 - 180 onwards.
int MapRow(double latitude) {
  return static_cast<int>(std::floor((1395 - latitude * 1600 / 90) / 15));
}
int MapColumn(double longitude) {
  return std::min(307, static_cast<int>(std::floor((longitude + 180) / 360 * 308)));
}

bool OnGraticuleColumn(int column) {
  for (int longitude = -180; longitude <= 180; longitude += 30) {
    if (MapColumn(longitude) == column)
      return true;
  }
  return false;
}

bool OnGraticuleRow(int row) {
  for (int latitude = -60; latitude <= 60; latitude += 30) {
    if (MapRow(latitude) == row)
      return true;
  }
  return false;
}

// The colours the map is drawn in: land and sea, and both on the equator.
const QColor kLand(112, 150, 82);
const QColor kSea(38, 84, 150);
const QColor kEquatorLand(190, 214, 160);
const QColor kEquatorSea(150, 190, 235);

TEST(Pictures, WorldMapShowsLandAndSeaWhereTheyAre) {
  QImage map(QString::fromStdString(kPictureDir + "/world-map.png"));
  ASSERT_EQ(map.size(), QSize(308, 186));
  struct Point {
    const char* place;
    double latitude, longitude;  // degrees, north and east positive
    QColor colour;
  };
  const Point points[] = {
      // The Arctic rows where land across the 180 degree meridian once flipped land and sea.
      {"Siberia", 67, 95, kLand},
      {"Lapland", 68, 25, kLand},
      {"Alaska", 66, -152, kLand},
      {"Nunavut", 65, -100, kLand},
      {"southern Greenland", 66, -45, kLand},
      {"Chukotka, west of the 180 degree meridian", 66, -178, kLand},
      {"Chukotka, east of the 180 degree meridian", 67, 170, kLand},
      {"Baffin Bay", 71.4, -65, kSea},
      {"Barents Sea", 71.4, 40, kSea},
      {"Kara Sea", 71.4, 62, kSea},
      {"Beaufort Sea", 71.4, -140, kSea},
      {"northern Baffin Bay", 72, -65, kSea},
      {"northern Barents Sea", 73, 40, kSea},
      {"northern Beaufort Sea", 72, -140, kSea},
      // The rest of the world.
      {"Congo, on the equator", 0, 25, kEquatorLand},
      {"Pacific, on the equator", 0, -155, kEquatorSea},
      {"southern Africa", -25, 25, kLand},
      {"Australia", -20, 135, kLand},
      {"North America", 45, -100, kLand},
      {"North Atlantic", 45, -40, kSea},
      {"Southern Ocean", -58, 95, kSea},
  };
  for (const Point& p : points) {
    SCOPED_TRACE(p.place);
    const int row = MapRow(p.latitude);
    const int column = MapColumn(p.longitude);
    // Points stay off the graticule, which is drawn in other colours; the equator has its own.
    ASSERT_FALSE(OnGraticuleColumn(column));
    ASSERT_EQ(OnGraticuleRow(row), p.latitude == 0);
    EXPECT_EQ(map.pixelColor(column, row).name().toStdString(), p.colour.name().toStdString())
        << "row " << row << ", column " << column;
  }
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
