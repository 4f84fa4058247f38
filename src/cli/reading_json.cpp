#include "cli/reading_json.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <string_view>

#include "cli/reading.h"
#include "cli/sky_option.h"
#include "tables/birthday_tables.h"
#include "text/utf8.h"

namespace velmorix::cli {

namespace {

// As printf's "%.17g" writes it.
void AppendNumber(std::string& out, double value) {
  char buffer[32];
  const auto written =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 17);
  out.append(buffer, written.ptr);
}

void AppendInt(std::string& out, long long value) {
  char buffer[24];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, written.ptr);
}

// The bytes a JSON string holds as they are: printable ASCII but for the quote and the
// backslash.
constexpr std::array<bool, 256> kPlain = [] {
  std::array<bool, 256> plain{};
  for (int c = 0x20; c < 0x80; ++c) {
    plain[static_cast<std::size_t>(c)] = c != '"' && c != '\\';
  }
  return plain;
}();

// A JSON string literal: runs of plain characters and whole UTF-8 characters are copied as
// they are, malformed bytes become the replacement character.
void AppendJsonString(std::string& out, std::string_view text) {
  out += '"';
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t run = i;
    while (run < text.size() && kPlain[static_cast<unsigned char>(text[run])]) {
      ++run;
    }
    out.append(text, i, run - i);
    i = run;
    if (i == text.size()) {
      break;
    }
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
      ++i;
    } else if (c < 0x20) {
      constexpr char kHex[] = "0123456789abcdef";
      const char escape[] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 0xF]};
      out.append(escape, sizeof escape);
      ++i;
    } else {
      const std::size_t start = i;
      text::DecodeUtf8(text, i);
      if (i - start > 1) {
        out.append(text, start, i - start);  // well formed
      } else {
        out += "\xEF\xBF\xBD";  // U+FFFD
      }
    }
  }
  out += '"';
}

std::string_view FocusName(chart::FocusTarget focus) {
  switch (focus) {
    case chart::FocusTarget::Text2:
      return "\"Text2\"";
    case chart::FocusTarget::Text4:
      return "\"Text4\"";
    case chart::FocusTarget::Text12:
      return "\"Text12\"";
    case chart::FocusTarget::Unchanged:
      break;
  }
  return "null";
}

// Appends "key": value pairs separated by commas.
class ObjectWriter {
 public:
  explicit ObjectWriter(std::string& out) : out_(out) { out_ += '{'; }
  ~ObjectWriter() { out_ += '}'; }
  ObjectWriter(const ObjectWriter&) = delete;
  ObjectWriter& operator=(const ObjectWriter&) = delete;

  // The keys are plain words, written as they are.
  std::string& Key(std::string_view key) {
    using namespace std::string_view_literals;
    out_ += first_ ? "\""sv : ", \""sv;
    first_ = false;
    out_ += key;
    out_ += "\": "sv;
    return out_;
  }
  void Raw(std::string_view key, std::string_view json) { Key(key) += json; }
  void Int(std::string_view key, long long value) { AppendInt(Key(key), value); }
  void Float(std::string_view key, double value) { AppendNumber(Key(key), value); }
  void Bool(std::string_view key, bool value) { Raw(key, value ? "true" : "false"); }
  void Text(std::string_view key, std::string_view value) { AppendJsonString(Key(key), value); }

  // A list of the values in [first, last), each appended as JSON by `append(out, value)`.
  template <typename It, typename Append>
  void List(std::string_view key, It first, It last, Append append) {
    std::string& out = Key(key);
    out += '[';
    for (It it = first; it != last; ++it) {
      out += it == first ? "" : ", ";
      append(out, *it);
    }
    out += ']';
  }

 private:
  std::string& out_;
  bool first_ = true;
};

void AppendOptionalNumber(ObjectWriter& object, std::string_view key,
                          const std::optional<double>& value) {
  if (value) {
    object.Float(key, *value);
  } else {
    object.Raw(key, "null");
  }
}

// The true sky, every angle in degrees.
void AppendSky(std::string& out, const SkyReading& reading) {
  ObjectWriter s(out);
  if (const auto* error = std::get_if<sky::SkyError>(&reading.result)) {
    s.Text("Error", error->text);
    return;
  }
  const sky::SkyChart& chart = std::get<sky::SkyChart>(reading.result);
  const sky::UniversalTime& t = chart.time;
  char time[96];
  std::snprintf(time, sizeof time, "%04d-%02d-%02dT%02d:%02d:%02dZ", t.year, t.month, t.day, t.hour,
                t.minute, t.second);
  s.Text("UniversalTime", time);
  s.Float("Latitude", reading.request->latitudeDegrees);
  AppendOptionalNumber(s, "Longitude", reading.request->longitudeDegrees);
  s.Text("Ephemeris", sky::EphemerisName(chart.ephemeris));
  s.List("Bodies", chart.bodies.begin(), chart.bodies.end(),
         [](std::string& list, const sky::BodyPosition& body) {
           ObjectWriter b(list);
           b.Text("Body", sky::BodyName(body.body));
           b.Float("Longitude", body.longitude);
           const int sign = sky::SignOf(body.longitude);
           b.Int("Sign", sign);
           b.Text("SignName", sky::SignName(sign));
           b.Float("DegreeInSign", body.longitude - 30.0 * (sign - 1));
           b.Float("Speed", body.speed);
           b.Bool("Retrograde", body.retrograde);
           if (body.house) {
             b.Int("House", *body.house);
           } else {
             b.Raw("House", "null");
           }
         });
  AppendOptionalNumber(s, "Ascendant", chart.ascendant);
  AppendOptionalNumber(s, "Midheaven", chart.midheaven);
  s.Text("HouseSystem", sky::HouseSystemTitle(chart.houseSystem));
  if (chart.houses) {
    s.List("Houses", chart.houses->begin(), chart.houses->end(),
           [](std::string& list, double cusp) { AppendNumber(list, cusp); });
  } else {
    s.Raw("Houses", "null");
  }
  s.List("Aspects", chart.aspects.begin(), chart.aspects.end(),
         [](std::string& list, const sky::Aspect& aspect) {
           ObjectWriter a(list);
           a.Text("A", aspect.a);
           a.Text("B", aspect.b);
           a.Text("Aspect", aspect.aspect);
           a.Float("Orb", aspect.orb);
           a.Bool("Applying", aspect.applying);
         });
  s.List("Notes", chart.notes.begin(), chart.notes.end(),
         [](std::string& list, const std::string& note) { AppendJsonString(list, note); });
}

}  // namespace

std::string JsonString(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 2);
  AppendJsonString(out, text);
  return out;
}

std::string ReadingJson(const chart::BirthDetails& details, const chart::ChartResult& r,
                        const chart::CalculationOutcome& outcome, const BirthPlace* place) {
  Reading reading;
  reading.result = r;
  reading.outcome = outcome;
  if (place) {
    reading.place = *place;
  }
  return ReadingJson(details, reading);
}

std::string ReadingJson(const chart::BirthDetails& details, const Reading& reading) {
  std::string out;
  out.reserve(4096);  // a reading with its birthday takes some 2,000 characters
  AppendReadingJson(out, details, reading);
  return out;
}

void AppendReadingJson(std::string& out, const chart::BirthDetails& details, const Reading& reading,
                       std::optional<std::size_t> line) {
  const chart::ChartResult& r = reading.result;
  const chart::CalculationOutcome& outcome = reading.outcome;
  const BirthPlace* place = reading.place ? &*reading.place : nullptr;
  {
    ObjectWriter top(out);
    if (line) {
      top.Int("line", static_cast<long long>(*line));
    }
    {
      std::string& messages = top.Key("messages");
      messages += '[';
      if (outcome.message) {
        ObjectWriter message(messages);
        message.Text("text", outcome.message->text);
        message.Raw("focus", FocusName(outcome.message->focus));
      }
      messages += ']';
    }
    {
      ObjectWriter c(top.Key("ChartResult"));
      const auto asInt = [](std::string& to, auto v) { AppendInt(to, static_cast<long long>(v)); };
      const auto asFloat = [](std::string& to, auto v) {
        AppendNumber(to, static_cast<double>(v));
      };
      c.Bool("InputsValid", r.InputsValid);
      c.Int("BirthDay", r.BirthDay);
      c.Int("BirthMonth", r.BirthMonth);
      c.Int("BirthYear", r.BirthYear);
      c.Int("BirthHour", r.BirthHour);
      c.Int("BirthMinute", r.BirthMinute);
      c.Text("BirthTimeText", r.BirthTimeText);
      c.Text("LocalBirthTime", r.LocalBirthTime.ToIsoText());
      c.Text("UniversalBirthTime", r.UniversalBirthTime.ToIsoText());
      c.Float("SunLongitude", r.SunLongitude);
      c.Float("SunSignPosition", r.SunSignPosition);
      c.Int("SunSign", r.SunSign);
      c.Int("SunRulerNumber", r.SunRulerNumber);
      c.List("NameWordTotals", r.NameWordTotals.begin(), r.NameWordTotals.end(), asInt);
      c.Int("NameWordCount", r.NameWordCount);
      c.Int("NameRoot", r.NameRoot);
      c.Int("NameCompound", r.NameCompound);
      c.Int("BirthNumber", r.BirthNumber);
      c.Int("BirthCompound", r.BirthCompound);
      c.Int("LifePathRoot", r.LifePathRoot);
      c.Int("LifePathCompound", r.LifePathCompound);
      c.Int("ArcanaIndex", r.ArcanaIndex);
      c.Int("DecanIndex", r.DecanIndex);
      c.Int("AscendantSign", r.AscendantSign);
      c.Int("MidheavenSign", r.MidheavenSign);
      c.Float("NorthNodeLongitude", r.NorthNodeLongitude);
      c.Float("NorthNodeSignPosition", r.NorthNodeSignPosition);
      c.Float("SouthNodeLongitude", r.SouthNodeLongitude);
      c.Float("SouthNodeSignPosition", r.SouthNodeSignPosition);
      c.List("BodySigns", r.BodySigns.begin() + 1, r.BodySigns.end(), asInt);
      c.List("ElementPercent", r.ElementPercent.begin() + 1, r.ElementPercent.end(), asFloat);
      c.List("ModalityPercent", r.ModalityPercent.begin() + 1, r.ModalityPercent.end(), asFloat);
      c.Int("PrimaryModality", r.PrimaryModality);
      c.Int("PrimaryElement", r.PrimaryElement);
      c.Text("PrimaryModalityText", r.PrimaryModalityText);
      c.Text("PrimaryElementText", r.PrimaryElementText);
    }
    if (const std::optional<chart::BirthMoment> moment = MomentOfBirth(details, place)) {
      top.Text("ClockTime", moment->clock.ToIsoText());
      top.Text("Gmt", moment->gmt.ToIsoText());
    } else {
      top.Raw("ClockTime", "null");
      top.Raw("Gmt", "null");
    }
    if (outcome.ascendant) {
      ObjectWriter a(top.Key("Ascendant"));
      a.Float("longitude", outcome.ascendant->longitude);
      a.Int("sign", outcome.ascendant->sign);
    } else {
      top.Raw("Ascendant", "null");
    }
    if (r.InputsValid) {
      ObjectWriter b(top.Key("Birthday"));
      b.Text("DayTitle", tables::DayTitle(r.BirthDay, r.BirthMonth));
      b.Text("DayStrengths", tables::DayStrengths(r.BirthDay, r.BirthMonth));
      b.Text("DayWeaknesses", tables::DayWeaknesses(r.BirthDay, r.BirthMonth));
      b.Text("DayMeditation", tables::DayMeditation(r.BirthDay, r.BirthMonth));
    } else {
      top.Raw("Birthday", "null");
    }
    if (place) {
      ObjectWriter p(top.Key("Place"));
      p.Text("Name", place->place.name);
      p.Text("Region", place->place.region);
      p.Text("Country", place->place.country);
      p.Float("Latitude", place->place.latitudeDegrees);
      p.Float("Longitude", place->place.longitudeDegrees);
      p.Text("TimeZone", place->place.timeZone);
      if (const auto& setting = place->setting) {
        p.Int("UtcOffsetMinutes", setting->utcOffsetMinutes);
        p.Int("ZoneOffset", setting->zoneOffset);
        p.Int("LmtCorrection", setting->lmtCorrection);
      } else {
        p.Raw("UtcOffsetMinutes", "null");
        p.Raw("ZoneOffset", "null");
        p.Raw("LmtCorrection", "null");
      }
      if (place->note.empty()) {
        p.Raw("Note", "null");
      } else {
        p.Text("Note", place->note);
      }
    } else {
      top.Raw("Place", "null");
    }
    if (reading.sky) {
      AppendSky(top.Key("Sky"), *reading.sky);
    } else {
      top.Raw("Sky", "null");
    }
  }
  out += '\n';
}

}  // namespace velmorix::cli
