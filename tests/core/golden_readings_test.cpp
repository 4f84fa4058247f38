// Seven people and everything the windows show of their readings, written out as a person
// reads it: a change anywhere between the typed inputs and the shown texts (a formula, a
// table, a rounding, a lookup by the wrong index) changes one of these lines.
#include <gtest/gtest.h>

#include <string>

#include "astronomy/sun.h"
#include "chart/balance.h"
#include "chart/calculate_chart.h"
#include "chart/interpretations.h"
#include "tables/birthday_tables.h"
#include "tables/number_tables.h"
#include "tables/sign_tables.h"
#include "text/ascii.h"

namespace velmorix {
namespace {

struct Golden {
  const char* about;
  // Typed.
  const char* name;
  const char* day;
  int month;
  const char* year;
  const char* time;  // empty: not known
  int zone;
  int lmt;
  double latitude;
  // Shown: the Sun panel and the Sun sign's rows.
  const char* sun;
  const char* decan;
  const char* sunModality;
  const char* sunElement;
  const char* ruler;
  const char* stones;
  // The ascendant's rows, empty without a time.
  const char* ascendant;
  const char* ascendantModality;
  const char* ascendantElement;
  // The six number boxes (a compound of 0 shows as an empty box).
  int nameRoot, nameCompound, birthRoot, birthCompound, lifePathRoot, lifePathCompound;
  const char* card;
  const char* dayTitle;
  // The primaries' popups and the bars' tooltips.
  const char* primaryModality;
  const char* primaryElement;
  const char* bars;
  // The planet signs window: the Moon, Mercury .. Pluto, the north and south nodes.
  const char* planets;
};

const Golden kPeople[] = {
#include "golden_readings.inc"
};

std::string Upper(std::string_view text) {
  return text::ToUpperAscii(text);
}
std::string Sign(int sign) {
  return std::string(tables::SignName[static_cast<std::size_t>(sign)]);
}

TEST(GoldenReadings, EveryValueAPersonSees) {
  for (const Golden& g : kPeople) {
    SCOPED_TRACE(g.about);
    chart::BirthDetails details;
    details.Name = g.name;
    details.DayText = g.day;
    details.MonthIndex = static_cast<std::int16_t>(g.month);
    details.YearText = g.year;
    details.TimeText = g.time;
    details.ZoneOffset = static_cast<std::int16_t>(g.zone);
    details.LmtCorrection = static_cast<std::int16_t>(g.lmt);
    details.Latitude = g.latitude;
    chart::ChartResult r;
    const chart::CalculationOutcome outcome = chart::CalculateChart(details, r);
    ASSERT_TRUE(r.InputsValid);
    ASSERT_FALSE(outcome.message.has_value());

    const auto sun = static_cast<std::size_t>(r.SunSign);
    EXPECT_EQ(Upper(tables::SignName[sun]), g.sun);
    EXPECT_EQ(tables::DecanName[static_cast<std::size_t>(r.DecanIndex)], g.decan);
    EXPECT_EQ(Upper(tables::SignModalityName[sun]), g.sunModality);
    EXPECT_EQ(Upper(tables::SignElementName[sun]), g.sunElement);
    EXPECT_EQ(Upper(tables::SignRuler[sun]), g.ruler);
    EXPECT_EQ(tables::SignStone[sun], g.stones);

    if (outcome.ascendant) {
      const auto asc = static_cast<std::size_t>(outcome.ascendant->sign);
      EXPECT_EQ(Upper(tables::SignName[asc]), g.ascendant);
      EXPECT_EQ(Upper(tables::SignModalityName[asc]), g.ascendantModality);
      EXPECT_EQ(Upper(tables::SignElementName[asc]), g.ascendantElement);
    } else {
      EXPECT_STREQ(g.ascendant, "");
    }

    EXPECT_EQ(r.NameRoot, g.nameRoot);
    EXPECT_EQ(r.NameCompound, g.nameCompound);
    EXPECT_EQ(r.BirthNumber, g.birthRoot);
    EXPECT_EQ(r.BirthCompound, g.birthCompound);
    EXPECT_EQ(r.LifePathRoot, g.lifePathRoot);
    EXPECT_EQ(r.LifePathCompound, g.lifePathCompound);
    EXPECT_EQ(tables::ArcanaName[static_cast<std::size_t>(r.ArcanaIndex)], g.card);
    EXPECT_EQ("~ " + std::string(tables::DayTitle(r.BirthDay, r.BirthMonth)) + " ~", g.dayTitle);

    const auto m = static_cast<std::size_t>(r.PrimaryModality);
    const auto e = static_cast<std::size_t>(r.PrimaryElement);
    EXPECT_EQ(chart::PrimaryModalityPopup(r.PrimaryModality, r.ModalityPercent[m]).title,
              g.primaryModality);
    EXPECT_EQ(chart::PrimaryElementPopup(r.PrimaryElement, r.ElementPercent[e]).title,
              g.primaryElement);
    std::string bars;
    for (const int element : {1, 3, 4, 2}) {  // as the bars stand: Fire, Air, Water, Earth
      const auto i = static_cast<std::size_t>(element);
      bars += (bars.empty() ? "" : " ") + std::string(tables::ElementName[i]) + ": " +
              chart::PercentTooltip(r.ElementPercent[i]);
    }
    EXPECT_EQ(bars, g.bars);

    std::string planets = Sign(r.BodySigns[chart::kMoonBody]);
    for (std::size_t body = 1; body <= 8; ++body) {
      planets += ", " + Sign(r.BodySigns[body]);
    }
    planets += ", " + Sign(astronomy::SignOfPosition(r.NorthNodeSignPosition));
    planets += ", " + Sign(astronomy::SignOfPosition(r.SouthNodeSignPosition));
    EXPECT_EQ(planets, g.planets);
  }
}

}  // namespace
}  // namespace velmorix
