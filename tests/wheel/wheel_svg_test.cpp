// The wheel's drawing read back as XML: every body's mark at its longitude, the ascendant at
// 9 o'clock, the signs in order, a crowded stretch without overlaps; the model's wheel; what
// the wheel says without the time or the place; the pictures and their files.
#include "wheel/wheel_svg.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QRectF>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "chart/calculate_chart.h"
#include "wheel/wheel_file.h"
#include "wheel/wheel_layout.h"

namespace velmorix::wheel {
namespace {

constexpr double kPi = 3.14159265358979323846;

sky::SkyRequest Request(int year, int month, int day, int hour, std::optional<double> longitude,
                        double latitude = 51.50853) {
  sky::SkyRequest request;
  request.time = {year, month, day, hour, 0, 0};
  request.latitudeDegrees = latitude;
  request.longitudeDegrees = longitude;
  return request;
}

Wheel TrueWheel(const sky::SkyRequest& request) {
  const auto made = sky::TrueSky(request);
  if (const auto* error = std::get_if<sky::SkyError>(&made)) {
    ADD_FAILURE() << error->text;
    return {};
  }
  return WheelOfSky(std::get<sky::SkyChart>(made), request);
}

// What the drawing says of each part named in it.
struct Part {
  std::string title;
  std::vector<QLineF> lines;
  std::vector<QPointF> glyphs;  // top left corners of the glyphs drawn in it
  std::vector<std::pair<QPointF, QString>> texts;
};

struct Drawing {
  std::map<std::string, Part> parts;  // by id
  std::vector<std::string> order;     // ids in the order drawn
  QStringList texts;                  // every text
  int aspects = 0;
};

Drawing Read(const std::string& svg) {
  Drawing drawing;
  QXmlStreamReader xml(QByteArray::fromStdString(svg));
  std::vector<std::string> open;  // ids of the groups open, "" for a group without one
  const QRegularExpression translate(QStringLiteral("translate\\(([-0-9.]+),([-0-9.]+)\\)"));
  while (!xml.atEnd()) {
    xml.readNext();
    const auto a = xml.attributes();
    const std::string inside = [&] {
      for (auto it = open.rbegin(); it != open.rend(); ++it) {
        if (!it->empty())
          return *it;
      }
      return std::string();
    }();
    if (xml.isStartElement()) {
      const QStringView name = xml.name();
      if (name == u"g") {
        std::string id = a.value(QStringLiteral("id")).toString().toStdString();
        if (!id.empty()) {
          drawing.order.push_back(id);
          drawing.parts[id];
        }
        if (a.value(QStringLiteral("class")) == u"aspect") {
          ++drawing.aspects;
        }
        const auto m = translate.match(a.value(QStringLiteral("transform")));
        if (m.hasMatch() && !inside.empty()) {
          drawing.parts[inside].glyphs.emplace_back(m.captured(1).toDouble(),
                                                    m.captured(2).toDouble());
        }
        open.push_back(id);
      } else if (name == u"line" && !inside.empty()) {
        drawing.parts[inside].lines.emplace_back(
            a.value(QStringLiteral("x1")).toDouble(), a.value(QStringLiteral("y1")).toDouble(),
            a.value(QStringLiteral("x2")).toDouble(), a.value(QStringLiteral("y2")).toDouble());
      } else if (name == u"title" && !inside.empty() && open.back() == inside) {
        drawing.parts[inside].title = xml.readElementText().toStdString();
      } else if (name == u"text") {
        const QPointF at(a.value(QStringLiteral("x")).toDouble(),
                         a.value(QStringLiteral("y")).toDouble());
        const QString text = xml.readElementText();
        drawing.texts << text;
        if (!inside.empty()) {
          drawing.parts[inside].texts.emplace_back(at, text);
        }
      }
    } else if (xml.isEndElement() && xml.name() == u"g") {
      open.pop_back();
    }
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  return drawing;
}

// The wheel's angle of a point of the drawing, counter-clockwise from 3 o'clock, 0..360.
double AngleOf(QPointF p) {
  const double a = std::atan2(500.0 - p.y(), p.x() - 500.0) * 180.0 / kPi;
  return a < 0.0 ? a + 360.0 : a;
}

// The longitude a point of the drawing stands at, with `left` at 9 o'clock.
double LongitudeAt(QPointF p, double left) {
  return std::fmod(AngleOf(p) - 180.0 + left + 720.0, 360.0);
}

std::string IdOf(const std::string& body) {
  std::string id = "body-" + body;
  std::replace(id.begin(), id.end(), ' ', '-');
  return id;
}

TEST(WheelDrawing, EveryBodyStandsAtItsLongitudeWithTheAscendantAtNineOClock) {
  // London, 1 January 2000 at noon GMT.
  const Wheel wheel = TrueWheel(Request(2000, 1, 1, 12, -0.12574));
  ASSERT_TRUE(wheel.ascendant && wheel.houses);
  const Drawing drawing = Read(WheelSvg(wheel));
  const double left = *wheel.ascendant;
  ASSERT_EQ(wheel.bodies.size(), 11u);  // the mean node is in the table only
  for (const WheelBody& body : wheel.bodies) {
    SCOPED_TRACE(body.name);
    const Part& part = drawing.parts.at(IdOf(body.name));
    ASSERT_FALSE(part.lines.empty());
    // The mark at the body's own longitude, from the houses' ring inwards.
    const QLineF mark = part.lines.front();
    EXPECT_NEAR(LongitudeDifference(LongitudeAt(mark.p1(), left), body.longitude), 0.0, 0.5);
    EXPECT_NEAR(LongitudeDifference(LongitudeAt(mark.p2(), left), body.longitude), 0.0, 0.5);
    EXPECT_EQ(part.glyphs.size(), 1u);
    // Its title reads it, and its degree is written beside the glyph.
    EXPECT_EQ(part.title.rfind(body.name + " in " + sky::SignPositionText(body.longitude), 0), 0u)
        << part.title;
    EXPECT_EQ(part.texts.front().second.toStdString(), DegreesInSignText(body.longitude));
  }
  EXPECT_EQ(drawing.parts.at("body-Sun").title, "Sun in Capricorn 10\u00B022', house 10");
  // The ascendant's line runs out to the left along the horizontal; the midheaven is above.
  const QLineF ascendant = drawing.parts.at("ascendant").lines.front();
  EXPECT_NEAR(ascendant.y1(), 500.0, 0.01);
  EXPECT_NEAR(ascendant.y2(), 500.0, 0.01);
  EXPECT_LT(ascendant.x2(), ascendant.x1());
  EXPECT_LT(drawing.parts.at("midheaven").lines.front().y2(), 500.0);
  // Twelve cusps, the first on the ascendant; the aspects drawn, each with its title.
  for (int house = 1; house <= 12; ++house) {
    EXPECT_TRUE(drawing.parts.count("cusp-" + std::to_string(house))) << house;
  }
  EXPECT_NEAR(AngleOf(drawing.parts.at("cusp-1").lines.front().p2()), 180.0, 0.01);
  EXPECT_EQ(drawing.aspects, static_cast<int>(wheel.aspects.size()));
  EXPECT_GT(drawing.aspects, 0);
  EXPECT_TRUE(drawing.texts.contains(QStringLiteral("Placidus houses")));
}

TEST(WheelDrawing, TheSignsGoRoundCounterClockwiseFromAries) {
  for (const std::optional<double> longitude :
       {std::optional<double>(-0.12574), std::optional<double>()}) {
    const Wheel wheel = TrueWheel(Request(2000, 1, 1, 12, longitude));
    const Drawing drawing = Read(WheelSvg(wheel));
    const double left = wheel.ascendant.value_or(0.0);
    for (int sign = 1; sign <= 12; ++sign) {
      const Part& part = drawing.parts.at("sign-" + std::string(sky::SignName(sign)));
      ASSERT_EQ(part.glyphs.size(), 1u);
      const QPointF centre = part.glyphs.front() + QPointF(22.0, 22.0);  // 44 units square
      EXPECT_NEAR(LongitudeDifference(LongitudeAt(centre, left), 30.0 * sign - 15.0), 0.0, 0.01)
          << sign;
    }
  }
}

// 5 May 2000 at noon GMT: the Sun, the Moon, Mercury, Venus, Mars, Jupiter and Saturn within
// 28 degrees of Taurus and Gemini.
TEST(WheelDrawing, ACrowdedStretchKeepsItsOrderAndNothingOverlaps) {
  const Wheel wheel = TrueWheel(Request(2000, 5, 5, 12, std::nullopt));
  const Drawing drawing = Read(WheelSvg(wheel));
  struct Shown {
    double longitude, angle;
    QRectF glyph, degrees;
  };
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(19);
  const QFontMetricsF metrics(font);
  std::vector<Shown> shown;
  for (const WheelBody& body : wheel.bodies) {
    const Part& part = drawing.parts.at(IdOf(body.name));
    const QRectF glyph(part.glyphs.front(), QSizeF(kBodyGlyphSize, kBodyGlyphSize));
    // The degrees as the font draws them: centred on their point, up from the baseline.
    const auto& [at, text] = part.texts.front();
    const QRectF inked = metrics.tightBoundingRect(text);
    const QRectF degrees = inked.translated(at.x() - inked.width() / 2.0 - inked.left(), at.y());
    shown.push_back({body.longitude, AngleOf(glyph.center()), glyph, degrees});
  }
  int crowded = 0;
  for (std::size_t a = 0; a < shown.size(); ++a) {
    for (std::size_t b = 0; b < shown.size(); ++b) {
      if (a == b)
        continue;
      EXPECT_FALSE(shown[a].glyph.intersects(shown[b].glyph)) << a << " " << b;
      EXPECT_FALSE(shown[a].degrees.intersects(shown[b].degrees)) << a << " " << b;
      EXPECT_FALSE(shown[a].glyph.intersects(shown[b].degrees)) << a << " " << b;
      // Two bodies within 28 degrees of each other stand in the same order on the wheel.
      const double apart = LongitudeDifference(shown[b].longitude, shown[a].longitude);
      if (apart > 0.0 && apart < 28.0) {
        ++crowded;
        EXPECT_GT(LongitudeDifference(shown[b].angle, shown[a].angle), 0.0) << a << " " << b;
      }
    }
  }
  EXPECT_GE(crowded, 21);  // seven bodies: every pair of them
}

TEST(WheelDrawing, WithoutThePlaceOrTheTimeItSaysWhatTheHousesNeed) {
  struct Case {
    bool timeKnown;
    std::optional<double> longitude;
    const char* says;
  };
  const Case cases[] = {
      {true, std::nullopt, "No houses: needs the place of birth"},
      {false, -0.12574, "No houses: needs the time of birth"},
      {false, std::nullopt, "No houses: needs the time of birth"},
  };
  for (const Case& c : cases) {
    sky::SkyRequest request = Request(2000, 1, 1, 12, c.longitude);
    request.timeKnown = c.timeKnown;
    const Wheel wheel = TrueWheel(request);
    const Drawing drawing = Read(WheelSvg(wheel));
    EXPECT_TRUE(drawing.texts.contains(QString::fromUtf8(c.says))) << c.says;
    EXPECT_FALSE(drawing.parts.count("cusp-1"));
    EXPECT_FALSE(drawing.parts.count("ascendant"));
    EXPECT_EQ(drawing.parts.count("body-Sun"), 1u);
  }
}

TEST(WheelDrawing, TheModelsWheelPutsEachBodyInTheSignTheReadingGives) {
  const chart::BirthDetails details{.Name = "Ann Lee",
                                    .DayText = "22",
                                    .MonthIndex = 11,
                                    .YearText = "1972",
                                    .TimeText = "11:45",
                                    .ZoneOffset = 2,
                                    .Latitude = 51.46875};
  chart::ChartResult result;
  const chart::CalculationOutcome outcome = chart::CalculateChart(details, result);
  ASSERT_TRUE(result.InputsValid && outcome.ascendant);
  const Wheel wheel = WheelOfModel(result, outcome.ascendant);
  EXPECT_EQ(wheel.sky, WheelSky::Model);
  EXPECT_FALSE(wheel.houses || wheel.midheaven);
  EXPECT_TRUE(wheel.aspects.empty());
  // The model's bodies as the planet signs window lists them: the Moon, then Mercury ..
  // Pluto, in BodySigns 9 and 1..8; the Sun and the node from the reading.
  ASSERT_EQ(wheel.bodies.size(), 11u);
  EXPECT_EQ(sky::SignOf(wheel.bodies[0].longitude), result.SunSign);
  EXPECT_EQ(sky::SignOf(wheel.bodies[1].longitude), result.BodySigns[9]);
  for (std::size_t k = 2; k < 10; ++k) {
    EXPECT_EQ(sky::SignOf(wheel.bodies[k].longitude), result.BodySigns[k - 1])
        << wheel.bodies[k].name;
  }
  EXPECT_DOUBLE_EQ(wheel.bodies[10].longitude, result.NorthNodeLongitude);
  EXPECT_EQ(sky::SignOf(*wheel.ascendant), outcome.ascendant->sign);
  const Drawing drawing = Read(WheelSvg(wheel));
  EXPECT_TRUE(drawing.texts.contains(QStringLiteral("Velmorix model")));
  EXPECT_TRUE(drawing.texts.contains(QStringLiteral("The model has no houses or aspects")));
  EXPECT_FALSE(drawing.parts.count("cusp-1"));
  EXPECT_EQ(drawing.aspects, 0);
  EXPECT_FALSE(drawing.parts.count("legend"));

  // Without a time the model has no ascendant, and says so.
  const Wheel noTime = WheelOfModel(result, std::nullopt);
  EXPECT_FALSE(noTime.ascendant);
  EXPECT_TRUE(Read(WheelSvg(noTime))
                  .texts.contains(QStringLiteral("No ascendant: needs the time of birth")));
}

// WCAG's contrast of two colours.
double Contrast(const QColor& a, const QColor& b) {
  const auto luminance = [](const QColor& c) {
    const auto linear = [](double v) {
      return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
  };
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(WheelDrawing, EachAspectHasItsColourAndLineReadableOnTheWheel) {
  std::set<std::string> colours, dashes;
  for (const char* aspect : {"Conjunction", "Sextile", "Square", "Trine", "Opposition"}) {
    const AspectStyle& style = StyleOf(aspect);
    EXPECT_STREQ(style.aspect, aspect);
    EXPECT_GE(Contrast(QColor(QString::fromLatin1(style.colour)), QColor(kWheelBack)), 3.0)
        << aspect;
    colours.insert(style.colour);
    dashes.insert(style.dashes);
  }
  EXPECT_EQ(colours.size(), 5u);
  // Told apart without colour too: each by its line.
  EXPECT_EQ(dashes.size(), 5u);
}

TEST(WheelPicture, APngIsDrawnAtItsSizeAndTheSvgIsValid) {
  const Wheel wheel = TrueWheel(Request(2000, 1, 1, 12, -0.12574));
  const std::optional<QByteArray> svg = WheelPicture(wheel, PictureFormat::Svg, 640);
  ASSERT_TRUE(svg);
  QSvgRenderer renderer(*svg);
  EXPECT_TRUE(renderer.isValid());
  EXPECT_EQ(renderer.defaultSize(), QSize(640, 640));
  const std::optional<QByteArray> png = WheelPicture(wheel, PictureFormat::Png, 300);
  ASSERT_TRUE(png);
  const QImage image = QImage::fromData(*png, "PNG");
  ASSERT_EQ(image.size(), QSize(300, 300));
  // The middle is the wheel's background; the signs' ring is drawn round it.
  EXPECT_EQ(image.pixelColor(150, 150), QColor(kWheelBack));
  EXPECT_EQ(image.pixelColor(150, 15), QColor(0x3b, 0x00, 0x49));
}

TEST(WheelPicture, AFileIsWrittenWholeOrNotAtAll) {
  const Wheel wheel = TrueWheel(Request(2000, 1, 1, 12, -0.12574));
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("velmorix-wheel-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::string path = (folder / "chart.png").string();
  EXPECT_EQ(WriteWheelPicture(wheel, path, PictureFormat::Png, 200, richtext::UnreadPipe::Refuse),
            std::nullopt);
  EXPECT_EQ(QImage(QString::fromStdString(path)).size(), QSize(200, 200));
  // A folder that is not there: the reason, and nothing left behind.
  const std::string nowhere = (folder / "no-such-folder" / "chart.svg").string();
  EXPECT_TRUE(
      WriteWheelPicture(wheel, nowhere, PictureFormat::Svg, 200, richtext::UnreadPipe::Refuse));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder),
                          std::filesystem::directory_iterator()),
            1);
  std::filesystem::remove_all(folder);
  EXPECT_EQ(PictureFormatOf("a.SVG"), PictureFormat::Svg);
  EXPECT_EQ(PictureFormatOf("a.png"), PictureFormat::Png);
  EXPECT_EQ(PictureFormatOf("a.pdf"), std::nullopt);
}

}  // namespace
}  // namespace velmorix::wheel

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
