// The small sign and planet glyphs of the main window's Sun panel stand out from the
// panel's dark purple: their strokes reach a contrast ratio of at least 3:1 against it.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "pictures.h"
#include "ui/platform/colours.h"

namespace {

using velmorix::tests::kPictureDir;
using velmorix::tests::Numbered;
using velmorix::ui::colours::kSunPanelBack;  // the panel the glyphs sit on

// Relative luminance of an sRGB colour, with each channel linearised.
double Luminance(QColor colour) {
  const auto linear = [](int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) +
         0.0722 * linear(colour.blue());
}

double ContrastRatio(QColor a, QColor b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QImage Render(const std::string& name, int size, QColor background) {
  QSvgRenderer renderer(QString::fromStdString(kPictureDir + "/" + name));
  EXPECT_TRUE(renderer.isValid()) << name;
  QImage image(size, size, QImage::Format_ARGB32);
  image.fill(background);
  QPainter painter(&image);
  renderer.render(&painter, QRectF(0, 0, size, size));
  painter.end();
  return image;
}

// Contrast ratios against the background of the glyph's drawn pixels: those the glyph
// covers fully (full alpha when drawn over transparent), so that the anti-aliased
// edges, which blend into the background at any colour, do not count.
std::vector<double> StrokeContrasts(const std::string& name, int size, QColor background) {
  const QImage coverage = Render(name, size, Qt::transparent);
  const QImage onPanel = Render(name, size, background);
  std::vector<double> ratios;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      if (qAlpha(coverage.pixel(x, y)) == 255) {
        ratios.push_back(ContrastRatio(QColor(onPanel.pixel(x, y)), background));
      }
    }
  }
  std::sort(ratios.begin(), ratios.end());
  return ratios;
}

struct Glyph {
  std::string name;
  int size;  // pixels, square
};

std::vector<Glyph> SunPanelGlyphs() {
  std::vector<Glyph> glyphs;
  for (int sign = 1; sign <= 12; ++sign) glyphs.push_back({Numbered("sign-small", sign), 32});
  for (int planet = 1; planet <= 10; ++planet) {
    glyphs.push_back({Numbered("planet-small", planet), 24});
  }
  return glyphs;
}

TEST(GlyphContrast, MeasureFollowsTheContrastFormula) {
  EXPECT_NEAR(ContrastRatio(Qt::white, Qt::black), 21.0, 1e-9);
  EXPECT_NEAR(ContrastRatio(QColor(118, 118, 118), Qt::white), 4.54, 0.01);
  EXPECT_NEAR(ContrastRatio(kSunPanelBack, kSunPanelBack), 1.0, 1e-12);
}

TEST(GlyphContrast, SmallGlyphsStandOutFromTheSunPanel) {
  for (const Glyph& glyph : SunPanelGlyphs()) {
    SCOPED_TRACE(glyph.name);
    const std::vector<double> ratios = StrokeContrasts(glyph.name, glyph.size, kSunPanelBack);
    // Enough of the glyph is drawn at full coverage to judge its colour by.
    ASSERT_GE(ratios.size(), 20u);
    // Three quarters of the stroke pixels reach 3:1, so a light rim round a dark glyph
    // does not pass for a readable one.
    const double lowerQuartile = ratios[ratios.size() / 4];
    EXPECT_GE(lowerQuartile, 3.0);
  }
}

}  // namespace
