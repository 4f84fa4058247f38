/*
 * Builds the wheel's SVG document as one string. WheelSvg writes the header and background, then
 * the signs, the houses and angles, the aspects' circle, the aspects and the bodies in that order,
 * so each later part paints over the earlier ones, and last the titles and the legend. Every
 * element goes through SvgWriter, which appends to a single string, and every position comes from
 * At, which turns an angle from WheelAngle and a radius from kRadii into a point of the 1000-unit
 * drawing. The glyph pictures are read once from the program's resources into function-local
 * statics and pasted in as their inner markup.
 */
#include "wheel/wheel_svg.h"

#include <QFile>
#include <QString>
#include <array>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "wheel/wheel_layout.h"

namespace velmorix::wheel {

namespace {

// 500, the middle of the 1000-unit square, is the centre of every ring.
constexpr double kCentre = kWheelUnits / 2.0;
constexpr double kPi = 3.14159265358979323846;
constexpr const char* kInk = "#f3e6fb";       // lines and words
constexpr const char* kFaintInk = "#b99cc8";  // house cusps
constexpr const char* kRingBack = "#3b0049";  // the signs' ring
constexpr const char* kFont = "font-family=\"DejaVu Sans\"";

// The order here is the legend's order, and the first entry is what StyleOf gives for a name it
// does not know.
constexpr std::array<AspectStyle, 5> kAspectStyles = {{
    {"Conjunction", "#ffe066", "none"},
    {"Opposition", "#ff6b6b", "14 6"},
    {"Square", "#ff9f43", "12 4 3 4"},
    {"Trine", "#7bed9f", "7 6"},
    {"Sextile", "#70a1ff", "2 5"},
}};

// The glyphs' own drawing: what their pictures hold inside the svg element, and the side of
// their square.
struct GlyphPicture {
  std::string markup;
  double side = 24.0;
};

// Keeps only what lies between the end of the opening svg tag and the last closing svg tag, so the
// picture can be wrapped in a g element; a file that cannot be opened, or has no svg element,
// gives empty markup.
GlyphPicture ReadGlyph(const QString& name, double side) {
  QFile file(QStringLiteral(":/glyphs/") + name);
  GlyphPicture picture{{}, side};
  if (!file.open(QIODevice::ReadOnly)) {
    return picture;  // drawn as nothing; the pictures' test finds a missing one
  }
  const std::string text = file.readAll().toStdString();
  const std::size_t open = text.find("<svg");
  // When "<svg" is absent, find from npos also gives npos, so the single check below covers it.
  const std::size_t start = text.find('>', open);
  const std::size_t end = text.rfind("</svg>");
  if (open == std::string::npos || start == std::string::npos || end == std::string::npos) {
    return picture;
  }
  picture.markup = text.substr(start + 1, end - start - 1);
  // The picture's title names the picture, not the body in the chart.
  if (const std::size_t title = picture.markup.find("<title>"); title != std::string::npos) {
    // The 8 is the length of "</title>", so the whole title element is erased.
    picture.markup.erase(title, picture.markup.find("</title>", title) + 8 - title);
  }
  return picture;
}

QString Numbered(const char* stem, int n) {
  // ("sign-small", 3) gives "sign-small-03.svg".
  return QStringLiteral("%1-%2.svg").arg(QLatin1String(stem)).arg(n, 2, 10, QLatin1Char('0'));
}

const GlyphPicture& SignGlyph(int sign) {
  // Read at the first call only; sign s, from 1 to 12, is kept at index s - 1.
  static const std::array<GlyphPicture, 12> glyphs = [] {
    std::array<GlyphPicture, 12> read;
    for (int s = 1; s <= 12; ++s) {
      read[static_cast<std::size_t>(s - 1)] = ReadGlyph(Numbered("sign-small", s), 32.0);
    }
    return read;
  }();
  return glyphs[static_cast<std::size_t>(sign - 1)];
}

const GlyphPicture& BodyGlyph(Glyph glyph) {
  // The planets' pictures are numbered as the rulers: 1 Pluto, 2 the Sun, 3 the Moon, 4
  // Jupiter, 5 Uranus, 6 Mercury, 7 Venus, 8 Neptune, 9 Saturn, 10 Mars.
  static const std::array<GlyphPicture, 11> glyphs = [] {
    // Indexed in the Glyph order from Sun to Pluto, giving each body's picture number: Mars, the
    // fifth glyph, reads planet-small-10.svg.
    constexpr std::array<int, 10> kPicture = {2, 3, 6, 7, 10, 4, 9, 5, 8, 1};
    std::array<GlyphPicture, 11> read;
    for (std::size_t g = 0; g < kPicture.size(); ++g) {
      read[g] = ReadGlyph(Numbered("planet-small", kPicture[g]), 24.0);
    }
    read[10] = ReadGlyph(QStringLiteral("glyph-node.svg"), 24.0);
    return read;
  }();
  // The Glyph's value is its index; Node, the eleventh, is the picture read separately above.
  return glyphs[static_cast<std::size_t>(glyph)];
}

// Numbers with two decimals: enough for a drawing a thousand units wide.
std::string N(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

struct Point {
  double x, y;
};

// The point at a wheel angle (counter-clockwise from 3 o'clock) and a radius.
Point At(double angle, double radius) {
  const double a = angle * kPi / 180.0;
  // y is subtracted because SVG's y runs downwards, which makes larger angles turn
  // counter-clockwise on screen: angle 90 at radius 100 is the point (500, 400).
  return {kCentre + radius * std::cos(a), kCentre - radius * std::sin(a)};
}

// Text made safe for XML.
std::string Escaped(std::string_view text) {
  // Single quotes are left alone; the attributes this file writes are all in double quotes.
  std::string escaped;
  for (const char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

class SvgWriter {
 public:
  void Line(Point a, Point b, const char* colour, double width, const char* dashes = "none",
            const std::string& attributes = {}) {
    // `attributes` goes in unescaped just before x1 and must end with a space, as the mark's
    // class="mark" does.
    out_ += "<line " + attributes + "x1=\"" + N(a.x) + "\" y1=\"" + N(a.y) + "\" x2=\"" + N(b.x) +
            "\" y2=\"" + N(b.y) + "\" stroke=\"" + colour + "\" stroke-width=\"" + N(width) + "\"";
    // "none" writes no stroke-dasharray at all, which SVG draws as a solid line.
    if (std::string_view(dashes) != "none") {
      out_ += std::string(" stroke-dasharray=\"") + dashes + "\"";
    }
    out_ += "/>\n";
  }
  void Circle(double radius, const char* fill, const char* stroke, double width) {
    out_ += "<circle cx=\"" + N(kCentre) + "\" cy=\"" + N(kCentre) + "\" r=\"" + N(radius) +
            "\" fill=\"" + fill + "\" stroke=\"" + stroke + "\" stroke-width=\"" + N(width) +
            "\"/>\n";
  }
  // Text centred on the point, across and up and down.
  void Text(Point at, std::string_view text, double size, const char* colour,
            const char* weight = "normal", const char* anchor = "middle") {
    // The baseline is moved down by 0.36 of the font size so that the letters' middle sits near
    // the point.
    out_ += std::string("<text ") + kFont + " font-size=\"" + N(size) + "\" font-weight=\"" +
            weight + "\" fill=\"" + colour + "\" text-anchor=\"" + anchor + "\" x=\"" + N(at.x) +
            "\" y=\"" + N(at.y + 0.36 * size) + "\">" + Escaped(text) + "</text>\n";
  }
  void Glyph(const GlyphPicture& glyph, Point centre, double size) {
    // The picture, glyph.side units square, is scaled to `size` and moved so that its middle falls
    // on `centre`; a 32-unit sign drawn at 44 scales by 1.375.
    const double scale = size / glyph.side;
    out_ += "<g transform=\"translate(" + N(centre.x - size / 2.0) + "," +
            N(centre.y - size / 2.0) + ") scale(" + N(scale) + ")\">" + glyph.markup + "</g>\n";
  }
  // Each Open needs a later Close; the title is the first child, so it names the group.
  void Open(const std::string& id, const std::string& title) {
    out_ += "<g id=\"" + id + "\">\n<title>" + Escaped(title) + "</title>\n";
  }
  void Close() { out_ += "</g>\n"; }
  // The string itself, so that callers can append raw markup, as WheelSvg does for the header and
  // DrawAspects for its groups.
  std::string& Out() { return out_; }

 private:
  std::string out_;
};

std::string BodyTitle(const WheelBody& body) {
  std::string title = body.name + " in " + sky::SignPositionText(body.longitude);
  if (body.retrograde) {
    title += ", retrograde";
  }
  if (body.house) {
    title += ", house " + std::to_string(*body.house);
  }
  return title;
}

void DrawSigns(SvgWriter& svg, double left) {
  // The outer ring is filled with the ring's colour, and the signs' circle inside it is refilled
  // with the background, leaving a band from radius 392 to 462.
  svg.Circle(kRadii.outer, kRingBack, kInk, 2.0);
  svg.Circle(kRadii.signs, kWheelBack, kInk, 1.5);
  for (int sign = 1; sign <= 12; ++sign) {
    const double start = 30.0 * (sign - 1);
    svg.Line(At(WheelAngle(start, left), kRadii.signs), At(WheelAngle(start, left), kRadii.outer),
             kInk, 1.5);
    svg.Open("sign-" + std::string(sky::SignName(sign)), std::string(sky::SignName(sign)));
    // Each sign's glyph sits at the middle of its 30 degrees, halfway across the band, at radius
    // 427.
    svg.Glyph(SignGlyph(sign),
              At(WheelAngle(start + 15.0, left), (kRadii.outer + kRadii.signs) / 2.0), 44.0);
    svg.Close();
  }
}

void DrawHouses(SvgWriter& svg, const Wheel& wheel, double left) {
  svg.Circle(kRadii.houses, kWheelBack, kInk, 1.0);
  if (wheel.houses) {
    const std::array<double, 12>& cusps = *wheel.houses;
    for (std::size_t h = 0; h < 12; ++h) {
      const double cusp = cusps[h];
      // Halfway forward to the next cusp, wrapped through 0: cusps 350 and 20 give 350 + 30 / 2 =
      // 365, which WheelAngle turns to the same angle as 5.
      const double middle = cusp + std::fmod(cusps[(h + 1) % 12] - cusp + 360.0, 360.0) / 2.0;
      svg.Open("cusp-" + std::to_string(h + 1),
               "House " + std::to_string(h + 1) + " from " + sky::SignPositionText(cusp));
      // A cusp runs from the aspects' circle out to the signs' inner edge, under the bodies and
      // house numbers drawn later.
      svg.Line(At(WheelAngle(cusp, left), kRadii.aspects), At(WheelAngle(cusp, left), kRadii.signs),
               kFaintInk, 1.2);
      svg.Text(At(WheelAngle(middle, left), (kRadii.signs + kRadii.houses) / 2.0),
               std::to_string(h + 1), 20.0, kFaintInk);
      svg.Close();
    }
  }
  // The ascendant and midheaven, from the aspects' circle out through the signs, named just
  // outside them.
  const auto angle = [&](const char* id, const char* name, const char* mark, double longitude) {
    svg.Open(id, std::string(name) + " " + sky::SignPositionText(longitude));
    const double a = WheelAngle(longitude, left);
    // The angles' lines are thicker and reach through the signs' ring, with their marks 19 units
    // beyond it.
    svg.Line(At(a, kRadii.aspects), At(a, kRadii.outer), kInk, 3.0);
    svg.Text(At(a, kRadii.outer + 19.0), mark, 19.0, kInk, "bold");
    svg.Close();
  };
  if (wheel.ascendant) {
    angle("ascendant", "Ascendant", "AC", *wheel.ascendant);
  }
  if (wheel.midheaven) {
    angle("midheaven", "Midheaven", "MC", *wheel.midheaven);
  }
}

void DrawBodies(SvgWriter& svg, const Wheel& wheel, double left) {
  std::vector<double> longitudes;
  for (const WheelBody& body : wheel.bodies) {
    longitudes.push_back(body.longitude);
  }
  // One spread longitude for each body, in the same order as wheel.bodies.
  const std::vector<double> spread = SpreadLongitudes(longitudes, kGlyphGap);
  for (std::size_t b = 0; b < wheel.bodies.size(); ++b) {
    const WheelBody& body = wheel.bodies[b];
    // Spaces become hyphens in the id, so "True Node" gives "body-True-Node".
    std::string id = "body-" + body.name;
    for (char& c : id) {
      c = c == ' ' ? '-' : c;
    }
    svg.Open(id, BodyTitle(body));
    // The mark at the body's own longitude; the glyph beside it, moved along the ring only as
    // far as its neighbours need, with a line back to the mark when it moved.
    const double exact = WheelAngle(body.longitude, left);
    const double shown = WheelAngle(spread[b], left);
    svg.Line(At(exact, kRadii.houses), At(exact, kRadii.houses - 12.0), kInk, 2.5, "none",
             "class=\"mark\" ");
    // The link is drawn only for a glyph moved more than half a degree; LongitudeDifference wraps,
    // so 359.8 and 0.1 count as 0.3 apart.
    if (std::abs(LongitudeDifference(spread[b], body.longitude)) > 0.5) {
      // The link ends 0.6 of the glyph's size outside the glyph's radius, at 330.4, just short of
      // the glyph.
      svg.Line(At(exact, kRadii.houses - 12.0), At(shown, kRadii.glyphs + kBodyGlyphSize * 0.6),
               kFaintInk, 1.0);
    }
    svg.Glyph(BodyGlyph(body.glyph), At(shown, kRadii.glyphs), kBodyGlyphSize);
    svg.Text(At(shown, kRadii.degrees), DegreesInSignText(body.longitude), 19.0, kInk);
    if (body.retrograde) {
      svg.Text(At(shown, kRadii.retrograde), "R", 16.0, "#ff9f9f", "bold");
    }
    svg.Close();
  }
}

void DrawAspects(SvgWriter& svg, const Wheel& wheel, double left) {
  // An aspect's ends are found by name: "Ascendant" and "Midheaven" from the wheel's angles, any
  // other from the first body of that name.
  const auto longitudeOf = [&](const std::string& name) -> std::optional<double> {
    if (name == "Ascendant") {
      return wheel.ascendant;
    }
    if (name == "Midheaven") {
      return wheel.midheaven;
    }
    for (const WheelBody& body : wheel.bodies) {
      if (body.name == name) {
        return body.longitude;
      }
    }
    return std::nullopt;
  };
  for (const sky::Aspect& aspect : wheel.aspects) {
    const std::optional<double> a = longitudeOf(aspect.a);
    const std::optional<double> b = longitudeOf(aspect.b);
    // An aspect with an unknown end, or with an angle the wheel lacks, is left out.
    if (!a || !b) {
      continue;
    }
    const AspectStyle& style = StyleOf(aspect.aspect);
    // The orb in whole minutes, rounded: 2.508 degrees gives 150 minutes, shown as 2°30'.
    const int minutes = static_cast<int>(std::lround(aspect.orb * 60.0));
    char orb[48];
    std::snprintf(orb, sizeof orb, ", orb %d\u00B0%02d', %s", minutes / 60, minutes % 60,
                  aspect.applying ? "applying" : "separating");
    // The kind of aspect is lowered for the title, as in "Sun trine Moon, orb 2°30', applying".
    std::string lowered = aspect.aspect;
    for (char& c : lowered) {
      c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // Written by hand rather than by Open, since aspects share a class instead of each having an
    // id.
    svg.Out() += "<g class=\"aspect\">\n<title>" +
                 Escaped(aspect.a + " " + lowered + " " + aspect.b + orb) + "</title>\n";
    svg.Line(At(WheelAngle(*a, left), kRadii.aspects), At(WheelAngle(*b, left), kRadii.aspects),
             style.colour, 2.2, style.dashes);
    svg.Close();
  }
}

void DrawLegend(SvgWriter& svg) {
  svg.Open("legend", "Aspects");
  // Five rows 26 units apart, from y 868 down to 972, near the bottom left.
  double y = 868.0;
  for (const AspectStyle& style : kAspectStyles) {
    svg.Line({18.0, y}, {64.0, y}, style.colour, 3.0, style.dashes);
    svg.Text({74.0, y}, style.aspect, 18.0, kInk, "normal", "start");
    y += 26.0;
  }
  svg.Close();
}

}  // namespace

// An exact, case-sensitive match; an unknown name gets the conjunction's style.
const AspectStyle& StyleOf(const std::string& aspect) {
  for (const AspectStyle& style : kAspectStyles) {
    if (aspect == style.aspect) {
      return style;
    }
  }
  return kAspectStyles[0];
}

std::string WheelSvg(const Wheel& wheel, int size) {
  SvgWriter svg;
  std::string& out = svg.Out();
  const std::string side = std::to_string(size);
  // The width and height are in pixels while the viewBox stays 1000 units, so the same drawing
  // scales to any size.
  out =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.2\" baseProfile=\"tiny\" width=\"" +
      side + "\" height=\"" + side + "\" viewBox=\"0 0 1000 1000\">\n";
  out += "<title>Birth chart: " + std::string(SkyTitle(wheel.sky)) + "</title>\n";
  out += "<rect x=\"0\" y=\"0\" width=\"1000\" height=\"1000\" fill=\"" + std::string(kWheelBack) +
         "\"/>\n";
  // The ascendant at 9 o'clock, or 0 degrees Aries without one.
  const double left = wheel.ascendant.value_or(0.0);
  DrawSigns(svg, left);
  DrawHouses(svg, wheel, left);
  svg.Circle(kRadii.aspects, kWheelBack, kFaintInk, 1.0);
  DrawAspects(svg, wheel, left);
  DrawBodies(svg, wheel, left);
  svg.Text({20.0, 34.0}, SkyTitle(wheel.sky), 28.0, kInk, "bold", "start");
  if (!wheel.houseSystem.empty()) {
    svg.Text({20.0, 68.0}, wheel.houseSystem + " houses", 19.0, kInk, "normal", "start");
  }
  // Top right, what the wheel cannot show: the model's houses and aspects never, the true
  // sky's houses without the time and place, the model's ascendant without the time.
  double line = 34.0;
  if (wheel.sky == WheelSky::Model) {
    svg.Text({980.0, line}, "The model has no houses or aspects", 19.0, kInk, "normal", "end");
    line += 30.0;
  }
  // The reason is worded by sky: the true sky lacks houses, the model lacks its ascendant.
  if (!wheel.missing.empty()) {
    svg.Text({980.0, line},
             (wheel.sky == WheelSky::True ? "No houses: " : "No ascendant: ") + wheel.missing, 19.0,
             kInk, "normal", "end");
  }
  // Only the true sky gets the legend, since the model's wheel has no aspects.
  if (wheel.sky == WheelSky::True) {
    DrawLegend(svg);
  }
  out += "</svg>\n";
  return out;
}

}  // namespace velmorix::wheel
