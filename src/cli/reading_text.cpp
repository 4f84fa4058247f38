#include "cli/reading_text.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <string_view>

#include "astronomy/sun.h"
#include "chart/balance.h"
#include "chart/interpretations.h"
#include "chart/parse_birth_details.h"
#include "cli/reading.h"
#include "cli/sky_option.h"
#include "places/place.h"
#include "tables/birthday_tables.h"
#include "tables/number_tables.h"
#include "tables/sign_tables.h"
#include "text/ascii.h"

namespace velmorix::cli {

namespace {

constexpr std::size_t kLabelWidth = 20;
constexpr std::size_t kLineWidth = 78;

// Words of text filled into lines of kLineWidth, each line after the first indented.
std::string Wrapped(std::string_view text, std::size_t firstColumn, std::size_t indent) {
  std::string out;
  std::size_t column = firstColumn;
  bool lineStart = true;
  while (!text.empty()) {
    const std::size_t space = text.find(' ');
    const std::string_view word = text.substr(0, space);
    text = space == std::string_view::npos ? std::string_view{} : text.substr(space + 1);
    if (word.empty()) {
      continue;
    }
    if (!lineStart && column + 1 + word.size() > kLineWidth) {
      out += '\n';
      out.append(indent, ' ');
      column = indent;
      lineStart = true;
    }
    if (!lineStart) {
      out += ' ';
      ++column;
    }
    out += word;
    column += word.size();
    lineStart = false;
  }
  return out;
}

class Writer {
 public:
  void Line(std::string_view label, std::string_view value) {
    std::string line(label);
    line.resize(std::max(kLabelWidth, label.size() + 1), ' ');
    out_ += line + Wrapped(value, line.size(), kLabelWidth) + "\n";
  }
  void Paragraph(std::string_view text) {
    if (!text.empty()) {
      out_.append(kLabelWidth, ' ');
      out_ += Wrapped(text, kLabelWidth, kLabelWidth) + "\n";
    }
  }
  void Heading(std::string_view text) { out_ += "\n" + std::string(text) + "\n"; }
  void Raw(std::string_view text) { out_ += text; }
  std::string Take() { return std::move(out_); }

 private:
  std::string out_;
};

std::string WithCompound(long long root, long long compound) {
  std::string text = std::to_string(root);
  if (compound != 0) {
    text += " (compound " + std::to_string(compound) + ")";
  }
  return text;
}

void WriteSigns(Writer& w, const chart::ChartResult& r, const chart::CalculationOutcome& outcome) {
  const std::size_t sun = r.SunSign;
  w.Heading("Sun");
  w.Line("Sun sign:", text::ToUpperAscii(tables::SignName[sun]) + " (" +
                          std::string(tables::DecanName[static_cast<std::size_t>(r.DecanIndex)]) +
                          ")");
  w.Line("Sun sign modality:", text::ToUpperAscii(tables::SignModalityName[sun]));
  w.Line("Sun sign element:", text::ToUpperAscii(tables::SignElementName[sun]));
  w.Line("Ruling planet:", text::ToUpperAscii(tables::SignRuler[sun]) + ", number " +
                               std::to_string(r.SunRulerNumber) + " (" +
                               std::string(tables::NumberKeywords[r.SunRulerNumber]) + ")");
  w.Line("Stones:", tables::SignStone[sun]);
  w.Line("Colours:", tables::SignColours[sun]);
  w.Line("Primary herbs:", tables::SignHerbs[sun]);

  w.Heading("Ascendant");
  if (outcome.ascendant) {
    const auto asc = static_cast<std::size_t>(outcome.ascendant->sign);
    w.Line("Ascendant sign:", text::ToUpperAscii(tables::SignName[asc]));
    w.Line("Ascendant modality:", text::ToUpperAscii(tables::SignModalityName[asc]));
    w.Line("Ascendant element:", text::ToUpperAscii(tables::SignElementName[asc]));
  } else {
    w.Line("Ascendant sign:", "(needs a time of birth)");
  }

  w.Heading("Planet signs");
  static constexpr std::string_view kBodies[] = {"Mercury", "Venus",   "Mars",  "Jupiter", "Saturn",
                                                 "Uranus",  "Neptune", "Pluto", "Moon"};
  w.Line("Moon in", tables::SignName[static_cast<std::size_t>(r.BodySigns[chart::kMoonBody])]);
  for (std::size_t k = 1; k < chart::kMoonBody; ++k) {
    w.Line(std::string(kBodies[k - 1]) + " in",
           tables::SignName[static_cast<std::size_t>(r.BodySigns[k])]);
  }
  w.Line("Moon NN in", tables::SignName[static_cast<std::size_t>(
                           astronomy::SignOfPosition(r.NorthNodeSignPosition))]);
  w.Line("Moon SN in", tables::SignName[static_cast<std::size_t>(
                           astronomy::SignOfPosition(r.SouthNodeSignPosition))]);
}

void WriteBalance(Writer& w, const chart::ChartResult& r) {
  w.Heading("Balance");
  // Fire, Air, Water, Earth: the order of the bars.
  static constexpr int kBarOrder[] = {1, 3, 4, 2};
  std::string bars;
  for (const int e : kBarOrder) {
    const auto p = r.ElementPercent[static_cast<std::size_t>(e)];
    bars += std::string(bars.empty() ? "" : "   ") +
            std::string(tables::ElementName[static_cast<std::size_t>(e)]) + ": " +
            chart::PercentTooltip(p);
  }
  w.Line("Elements:", bars);
  const auto modality = static_cast<std::size_t>(r.PrimaryModality);
  const auto element = static_cast<std::size_t>(r.PrimaryElement);
  w.Line("Primary modality:", text::ToUpperAscii(tables::ModalityName[modality]) + " (" +
                                  chart::PercentTooltip(r.ModalityPercent[modality]) + ")");
  w.Paragraph(r.PrimaryModalityText);
  w.Line("Primary element:", text::ToUpperAscii(tables::ElementName[element]) + " (" +
                                 chart::PercentTooltip(r.ElementPercent[element]) + ")");
  w.Paragraph(r.PrimaryElementText);
}

// "GMT +06", "GMT -04": the zone as the reading uses it, in whole hours.
std::string ZoneText(int zoneOffset) {
  const int hours = zoneOffset < 0 ? -zoneOffset : zoneOffset;
  return std::string("GMT ") + (zoneOffset < 0 ? '-' : '+') + (hours < 10 ? "0" : "") +
         std::to_string(hours);
}

// "GMT +02", or "GMT +05:30" for a zone with minutes.
std::string OffsetZoneText(int utcOffsetMinutes) {
  if (utcOffsetMinutes % 60 == 0) {
    return ZoneText(utcOffsetMinutes / 60);
  }
  return "GMT " + places::OffsetText(utcOffsetMinutes);
}

// "YYYY-MM-DD HH:MM", or "HH:MM" alone on the day given.
std::string TimeOnDay(const astronomy::DateTime& time, const astronomy::DateTime& day) {
  const std::string text = time.ToIsoText().substr(0, 16);
  return text.compare(0, 10, day.ToIsoText(), 0, 10) == 0 ? text.substr(11) : text;
}

// "Born 2000-07-15 12:00 clock time, GMT +02 (10:00 GMT); the model reads it as 10:00 with
// the correction -2": the birth as typed, in the zone meant, then what the model makes of
// it when its correction moves the clock.
std::string BornLine(const chart::BirthDetails& details, const chart::ChartResult& r,
                     const BirthPlace* place) {
  const astronomy::DateTime day =
      astronomy::DateTime::FromDate(r.BirthYear, r.BirthMonth, r.BirthDay);
  const std::string date = day.ToIsoText().substr(0, 10);
  if (r.BirthTimeText.empty()) {
    return "Born " + date + ", time not given (noon is used)\n";
  }
  const std::optional<chart::BirthMoment> moment = MomentOfBirth(details, place);
  if (!moment) {
    // The message above says why; the model goes on with what it could read.
    return "Born " + date + ", time not read (the model reads it as " +
           TimeOnDay(r.LocalBirthTime, day) + ")\n";
  }
  std::string line = "Born " + moment->clock.ToIsoText().substr(0, 16) + " clock time, " +
                     OffsetZoneText(moment->utcOffsetMinutes) + " (" +
                     TimeOnDay(moment->gmt, moment->clock) + " GMT)";
  if (details.LmtCorrection != 0) {
    line += "; the model reads it as " + TimeOnDay(r.LocalBirthTime, moment->clock) +
            " with the correction " + (details.LmtCorrection > 0 ? "+" : "") +
            std::to_string(details.LmtCorrection);
  }
  return line + "\n";
}

// "Place: Mumbai, Maharashtra, India (Asia/Kolkata, GMT +05:30 on that date; the reading
// uses GMT +06)", and under it the note on a time the clocks skipped or repeated there.
std::string PlaceLine(const BirthPlace& birth, const chart::BirthDetails& details) {
  std::string line = "Place: " + places::PlaceText(birth.place) + " (" + birth.place.timeZone;
  if (!birth.dateValid) {
    line += "; the zone needs a valid date";
  } else if (!birth.setting) {
    line += "; this system does not know that time zone";
  } else {
    line += ", GMT " + places::OffsetText(birth.setting->utcOffsetMinutes) + " on that date";
    if (details.ZoneOffset * 60 != birth.setting->utcOffsetMinutes) {
      line += "; the reading uses " + ZoneText(details.ZoneOffset);
    }
  }
  line += ")\n";
  if (!birth.note.empty()) {
    line += "Note: " + birth.note + "\n";
  }
  return line;
}

// The true sky beside the model: each body's sign, degree and minute, R when it moves
// backwards, and its house; the angles, the houses' system and what to know.
void WriteSky(Writer& w, const SkyReading& reading) {
  w.Heading("True sky (the real positions, beside the Velmorix model above)");
  if (const auto* error = std::get_if<sky::SkyError>(&reading.result)) {
    w.Line("True sky:", "not worked out: " + error->text);
    return;
  }
  const sky::SkyChart& chart = std::get<sky::SkyChart>(reading.result);
  const sky::UniversalTime& t = chart.time;
  char time[96];
  std::snprintf(time, sizeof time, "%04d-%02d-%02d %02d:%02d UT", t.year, t.month, t.day, t.hour,
                t.minute);
  w.Line("Moment:",
         std::string(time) + " (" + std::string(sky::EphemerisName(chart.ephemeris)) + ")");
  for (const sky::BodyPosition& body : chart.bodies) {
    std::string value = sky::SignPositionText(body.longitude);
    if (body.retrograde) {
      value += " R";
    }
    if (body.house) {
      value += ", house " + std::to_string(*body.house);
    }
    w.Line(std::string(sky::BodyName(body.body)) + ":", value);
  }
  if (chart.ascendant && chart.midheaven) {
    w.Line("Ascendant:", sky::SignPositionText(*chart.ascendant));
    w.Line("Midheaven:", sky::SignPositionText(*chart.midheaven));
  }
  if (chart.houses) {
    w.Line("Houses:", std::string(sky::HouseSystemTitle(chart.houseSystem)));
  }
  for (const sky::Aspect& aspect : chart.aspects) {
    char orb[32];
    std::snprintf(orb, sizeof orb, "%.1f", std::min(aspect.orb, 360.0));
    w.Line("Aspect:", aspect.a + " " + aspect.aspect + " " + aspect.b + " (orb " + orb +
                          "\u00B0, " + (aspect.applying ? "applying" : "separating") + ")");
  }
  for (const std::string& note : chart.notes) {
    w.Line("Note:", note);
  }
}

}  // namespace

std::string ReadingText(const chart::BirthDetails& details, const chart::ChartResult& r,
                        const chart::CalculationOutcome& outcome, const BirthPlace* place) {
  Writer w;
  if (outcome.message) {
    w.Raw("Message: " + std::string(outcome.message->text) + "\n");
  }
  const std::string_view name = text::TrimBlanks(details.Name);
  const bool hasName = !name.empty();
  if (!hasName && !r.InputsValid) {
    w.Raw("Nothing to read: give a name, or a day, month and year of birth (see --help).\n");
    return w.Take();
  }

  w.Raw(hasName ? "Velmorix reading for " + std::string(name) + "\n" : "Velmorix reading\n");
  if (r.InputsValid) {
    w.Raw(BornLine(details, r, place));
  }
  if (place) {
    w.Raw(PlaceLine(*place, details));
  }

  if (r.InputsValid) {
    w.Raw("\n~ " + std::string(tables::DayTitle(r.BirthDay, r.BirthMonth)) + " ~\n");
    w.Line("Strengths:", text::ToUpperAscii(tables::DayStrengths(r.BirthDay, r.BirthMonth)));
    w.Line("Weaknesses:", text::ToUpperAscii(tables::DayWeaknesses(r.BirthDay, r.BirthMonth)));
    w.Line("Meditation:", tables::DayMeditation(r.BirthDay, r.BirthMonth));
  }

  w.Heading("Numbers");
  if (hasName) {
    w.Line("Name number:", WithCompound(r.NameRoot, r.NameCompound));
  }
  if (!r.InputsValid) {
    return w.Take();
  }
  w.Line("Birth number:", WithCompound(r.BirthNumber, r.BirthCompound));
  w.Line("Life path number:", WithCompound(r.LifePathRoot, r.LifePathCompound));
  w.Line("Major Arcana:", tables::ArcanaName[r.ArcanaIndex]);
  w.Paragraph(tables::ArcanaMeaning(r.ArcanaIndex));
  const auto birthNumber = static_cast<std::size_t>(r.BirthNumber);
  w.Line("Herbs for health:", tables::NumberHealthHerbs[birthNumber]);
  w.Line("Foods for health:", tables::NumberFoods[birthNumber]);
  w.Line("Cautionary months:", tables::NumberCautionMonths[birthNumber]);

  WriteSigns(w, r, outcome);
  WriteBalance(w, r);
  return w.Take();
}

std::string ReadingText(const chart::BirthDetails& details, const Reading& reading) {
  std::string text = ReadingText(details, reading.result, reading.outcome,
                                 reading.place ? &*reading.place : nullptr);
  if (reading.sky) {
    Writer w;
    WriteSky(w, *reading.sky);
    text += w.Take();
  }
  return text;
}

}  // namespace velmorix::cli
