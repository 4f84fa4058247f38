/*
 * Runs the whole chart calculation from typed BirthDetails into a ChartResult and checks what it
 * stores and what it returns. The returned outcome holds an optional message with its focus field
 * and an optional ascendant. CalculateChart fills the result it is given without clearing it, so a
 * second call on the same result keeps whatever that call did not reach. The tests cover a sample
 * reading, missing or bad inputs, repeatability, and a random sweep over range rules.
 */
#include "chart/calculate_chart.h"

#include <gtest/gtest.h>

#include <numeric>
#include <random>

#include "chart/balance.h"

namespace velmorix::chart {
namespace {

// MonthIndex is the month number (11 appears as 1972-11-22). The local clock runs ZoneOffset hours
// ahead of universal time.
BirthDetails JohnSmith() {
  BirthDetails d;
  d.Name = "John Smith";
  d.DayText = "22";
  d.MonthIndex = 11;
  d.YearText = "1972";
  d.TimeText = "11:45";
  d.ZoneOffset = 2;
  d.Latitude = 51.5;
  return d;
}

// Skips slot 0, since the percentage arrays are indexed from 1.
float Sum(const auto& percentages) {
  return std::accumulate(percentages.begin() + 1, percentages.end(), 0.0F);
}

TEST(DecanIndex, SlotsOfSevenAndAHalfDegreesFromTwoPointFour) {
  struct Case {
    double longitude;
    int decan;
  };
  // Slot = floor((longitude - 2.4) / 7.5) + 1, and anything below 2.4 wraps to 48. For 240: 237.6
  // / 7.5 = 31.68, giving 32. At 24.9 the quotient is exactly 3, giving 4.
  const Case cases[] = {{2.4, 1},    {5, 1},    {9.8, 1},          {10, 2},   {30, 4},
                        {24.9, 4},   {32.4, 5}, {35, 5},           {2, 48},   {1, 48},
                        {359.9, 48}, {360, 48}, {2.4 - 1e-15, 48}, {240, 32}, {225, 30}};
  for (const Case& c : cases) {
    EXPECT_EQ(DecanIndexOf(c.longitude), c.decan) << c.longitude;
  }
}

TEST(CalculateChart, TheSampleReading) {
  ChartResult r;
  const CalculationOutcome outcome = CalculateChart(JohnSmith(), r);
  EXPECT_FALSE(outcome.message);
  EXPECT_TRUE(r.InputsValid);
  EXPECT_EQ(r.LocalBirthTime.ToIsoText(), "1972-11-22 11:45:00");
  // 11:45 local minus the 2-hour zone gives 09:45 universal.
  EXPECT_EQ(r.UniversalBirthTime.ToIsoText(), "1972-11-22 09:45:00");
  // Each root is the digit sum of its compound: 17 gives 8, 22 gives 4 and 43 gives 7.
  EXPECT_EQ(r.NameRoot, 8);
  EXPECT_EQ(r.NameCompound, 17);
  EXPECT_EQ(r.BirthNumber, 4);
  EXPECT_EQ(r.BirthCompound, 22);
  EXPECT_EQ(r.LifePathRoot, 7);
  EXPECT_EQ(r.LifePathCompound, 43);
  EXPECT_EQ(r.ArcanaIndex, 0);
  EXPECT_EQ(r.DecanIndex, DecanIndexOf(r.SunLongitude));
  ASSERT_TRUE(outcome.ascendant);
  EXPECT_GE(outcome.ascendant->sign, 1);
  EXPECT_EQ(r.AscendantSign, 0);  // only meaningful while the calculation runs
  // With an ascendant the element percentages add up to 115.33, the modalities to 102.94.
  EXPECT_NEAR(Sum(r.ElementPercent), 12 + 1550.0 / 15, 1e-3);
  EXPECT_NEAR(Sum(r.ModalityPercent), 1750.0 / 17, 1e-3);
  // The stored primary text must equal what PickModalityText gives for the stored primary and its
  // share.
  EXPECT_EQ(r.PrimaryModalityText,
            PickModalityText(r.PrimaryModality,
                             r.ModalityPercent[static_cast<std::size_t>(r.PrimaryModality)]));
  EXPECT_FALSE(r.PrimaryModalityText.empty());
  EXPECT_FALSE(r.PrimaryElementText.empty());
}

TEST(CalculateChart, WithoutATimeThereIsNoAscendant) {
  BirthDetails d = JohnSmith();
  // Blanks alone count as no time.
  d.TimeText = "  ";
  ChartResult r;
  const CalculationOutcome outcome = CalculateChart(d, r);
  EXPECT_FALSE(outcome.ascendant);
  EXPECT_EQ(r.BirthTimeText, "");
  // Noon local minus the 2-hour zone gives 10:00 universal.
  EXPECT_EQ(r.UniversalBirthTime.ToIsoText(), "1972-11-22 10:00:00");  // noon local
  // With no ascendant the totals match the balance test's sample chart: 112 and 100.
  EXPECT_NEAR(Sum(r.ElementPercent), 112.0F, 1e-4);
  EXPECT_NEAR(Sum(r.ModalityPercent), 100.0F, 1e-4);
  EXPECT_GE(r.MidheavenSign, 3);  // the midheaven still comes from noon
}

TEST(CalculateChart, IncompleteDetailsGiveOnlyTheNameNumbers) {
  ChartResult r;
  CalculateChart(JohnSmith(), r);
  // The same result is reused, so the later expectations can compare against this first
  // calculation.
  const ChartResult before = r;

  BirthDetails d = JohnSmith();
  d.Name = "Ann Lee";
  d.DayText = "";
  const CalculationOutcome outcome = CalculateChart(d, r);
  EXPECT_FALSE(outcome.message);
  EXPECT_FALSE(outcome.ascendant);
  EXPECT_FALSE(r.InputsValid);
  // "Ann Lee" gives compound 15 and root 1 + 5 = 6. Every field after the name numbers keeps its
  // value from the previous call.
  EXPECT_EQ(r.NameRoot, 6);
  EXPECT_EQ(r.NameCompound, 15);
  EXPECT_EQ(r.BirthNumber, before.BirthNumber);
  EXPECT_EQ(r.SunLongitude, before.SunLongitude);
  EXPECT_EQ(r.BodySigns, before.BodySigns);
  EXPECT_EQ(r.ElementPercent, before.ElementPercent);
  EXPECT_EQ(r.PrimaryElementText, before.PrimaryElementText);
}

TEST(CalculateChart, AnInvalidDateStopsWithItsMessage) {
  BirthDetails d = JohnSmith();
  // 31 April is rejected with kInvalidDay, and the message points focus at Text2. On a fresh
  // result nothing after the name numbers is written.
  d.DayText = "31";
  d.MonthIndex = 4;
  ChartResult r;
  const CalculationOutcome outcome = CalculateChart(d, r);
  ASSERT_TRUE(outcome.message);
  EXPECT_EQ(outcome.message->text, kInvalidDay);
  EXPECT_EQ(outcome.message->focus, FocusTarget::Text2);
  EXPECT_FALSE(r.InputsValid);
  EXPECT_EQ(r.NameRoot, 8);    // the name numbers are still worked out
  EXPECT_EQ(r.DecanIndex, 0);  // nothing after them
}

TEST(CalculateChart, ATimeErrorGoesOnWithThePreviousTime) {
  ChartResult r;
  CalculateChart(JohnSmith(), r);
  BirthDetails d = JohnSmith();
  // "9am" draws kUse24Hour, but the calculation continues. LocalBirthTime keeps the 11:45 stored
  // in r by the first call.
  d.TimeText = "9am";
  const CalculationOutcome outcome = CalculateChart(d, r);
  ASSERT_TRUE(outcome.message);
  EXPECT_EQ(outcome.message->text, kUse24Hour);
  EXPECT_TRUE(r.InputsValid);
  EXPECT_EQ(r.LocalBirthTime.ToIsoText(), "1972-11-22 11:45:00");
  EXPECT_TRUE(outcome.ascendant);  // a time was typed, so the ascendant is worked out
}

TEST(CalculateChart, SameInputsGiveTheSameResult) {
  ChartResult first;
  const auto outcome1 = CalculateChart(JohnSmith(), first);
  // The second run starts from a copy of the first result and must reproduce every value.
  ChartResult second = first;
  const auto outcome2 = CalculateChart(JohnSmith(), second);
  EXPECT_EQ(second.SunLongitude, first.SunLongitude);
  EXPECT_EQ(second.NameWordTotals, first.NameWordTotals);
  EXPECT_EQ(second.BodySigns, first.BodySigns);
  EXPECT_EQ(second.ElementPercent, first.ElementPercent);
  EXPECT_EQ(second.ModalityPercent, first.ModalityPercent);
  EXPECT_EQ(outcome2.ascendant->longitude, outcome1.ascendant->longitude);
}

TEST(CalculateChart, EveryIndexIsInRangeForManyReadings) {
  // A fixed seed makes the sweep repeat exactly. uniform_int_distribution includes both ends.
  std::mt19937 random(20261213);
  const auto pick = [&](int low, int high) {
    return std::uniform_int_distribution(low, high)(random);
  };
  // February allows 29 in every year, so common years produce invalid dates on purpose.
  static constexpr int kDays[] = {0, 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  int valid = 0;
  for (int i = 0; i < 20000; ++i) {
    BirthDetails d;
    d.MonthIndex = static_cast<std::int16_t>(pick(1, 12));
    d.DayText = std::to_string(pick(1, kDays[d.MonthIndex]));
    d.YearText = std::to_string(pick(1900, 2099));
    // Three picks in four (1, 2 or 3 of 0..3) include a time.
    const bool withTime = pick(0, 3) != 0;
    d.TimeText = withTime ? std::to_string(pick(0, 23)) + ":" + std::to_string(pick(0, 59)) : "";
    d.ZoneOffset = static_cast<std::int16_t>(pick(-12, 12));
    d.LmtCorrection = static_cast<std::int16_t>(pick(-3, 3));
    d.Latitude = pick(-9000, 9000) / 100.0;
    ChartResult r;
    const auto outcome = CalculateChart(d, r);
    if (!r.InputsValid) {
      continue;  // 29 February of a common year
    }
    ++valid;
    SCOPED_TRACE(r.LocalBirthTime.ToIsoText());
    ASSERT_GE(r.SunSign, 1);
    ASSERT_LE(r.SunSign, 12);
    ASSERT_GE(r.DecanIndex, 1);
    ASSERT_LE(r.DecanIndex, 48);
    ASSERT_LE(r.ArcanaIndex, 21);
    ASSERT_GE(r.BirthNumber, 1);
    ASSERT_LE(r.BirthNumber, 9);
    ASSERT_GE(r.MidheavenSign, 3);
    ASSERT_LE(r.MidheavenSign, 9);
    for (int k = 1; k <= kMoonBody; ++k) {
      ASSERT_GE(r.BodySigns[static_cast<std::size_t>(k)], 1);
      ASSERT_LE(r.BodySigns[static_cast<std::size_t>(k)], 12);
    }
    ASSERT_EQ(outcome.ascendant.has_value(), withTime);
    if (withTime) {
      ASSERT_GE(outcome.ascendant->sign, 1);
      ASSERT_LE(outcome.ascendant->sign, 12);
    }
    ASSERT_EQ(r.AscendantSign, 0);
    ASSERT_NEAR(Sum(r.ElementPercent), withTime ? 12 + 1550.0 / 15 : 112.0, 1e-3);
    ASSERT_NEAR(Sum(r.ModalityPercent), withTime ? 1750.0 / 17 : 100.0, 1e-3);
    // Three modality shares summing to 100 or more give a largest share of at least 100/3. That is
    // above the 30 threshold, so a modality paragraph always exists.
    ASSERT_GE(r.ModalityPercent[static_cast<std::size_t>(r.PrimaryModality)], 100.0F / 3);
    ASSERT_FALSE(r.PrimaryModalityText.empty());
    ASSERT_FALSE(r.PrimaryElementText.empty());
  }
  // Expected invalid readings are about 20000 x 1/12 x 1/29 x 151/200, roughly 43, where 151 of
  // the 200 years are common. The 19900 bound leaves a margin.
  EXPECT_GT(valid, 19900);
}

}  // namespace
}  // namespace velmorix::chart
