/*
 * Exercises the element and modality balance on hand-built ChartResult values. Each value goes
 * through the two percentage passes and PickPrimaries. The tests then compare the stored
 * percentages, the chosen primaries, the tooltips and the paragraph each level band selects. The
 * percentage arrays are indexed from 1: elements as Fire, Earth, Air, Water, and modalities as
 * Cardinal, Fixed, Mutable.
 */
#include "chart/balance.h"

#include <gtest/gtest.h>

#include "tables/level_texts.h"

namespace velmorix::chart {
namespace {

// The sample chart: Sun in Aries; Mercury Aries, Venus Taurus, Mars Gemini, Jupiter and
// Saturn Leo, Uranus Aquarius, Neptune Capricorn, Pluto Scorpio, Moon Cancer; north node
// Virgo, south node Pisces.
ChartResult SampleChart() {
  ChartResult r;
  r.SunSign = 1;
  // Slot 0 is unused, slots 1..8 are Mercury through Pluto, and slot 9 is the Moon, each a sign
  // number 1..12.
  r.BodySigns = {0, 1, 2, 3, 5, 5, 11, 10, 8, 4};
  // Node positions are a sign number plus a fraction: 6.5 lies in Virgo (6), 12.5 in Pisces (12).
  r.NorthNodeSignPosition = 6.5;
  r.SouthNodeSignPosition = 12.5;
  return r;
}

// Runs the element pass and the modality pass, then PickPrimaries, whose choices the tests compare
// with the percentages those passes stored.
void Balance(ChartResult& r) {
  ComputeElementBalance(r);
  ComputeModalityBalance(r);
  PickPrimaries(r);
}

// Without an ascendant the element shares add to 112 and the modality shares to 100. The modality
// shares here are multiples of 100/13: 38.46 = 5 x 100/13 and 23.08 = 3 x 100/13.
TEST(Balance, SampleChartWithoutAnAscendant) {
  ChartResult r = SampleChart();
  Balance(r);
  EXPECT_FLOAT_EQ(r.ElementPercent[1], 41.46154F);
  EXPECT_FLOAT_EQ(r.ElementPercent[2], 26.076923F);
  EXPECT_FLOAT_EQ(r.ElementPercent[3], 18.384615F);
  EXPECT_FLOAT_EQ(r.ElementPercent[4], 26.076923F);
  EXPECT_FLOAT_EQ(r.ModalityPercent[1], 38.46154F);
  EXPECT_FLOAT_EQ(r.ModalityPercent[2], 38.46154F);
  EXPECT_FLOAT_EQ(r.ModalityPercent[3], 23.076923F);
  EXPECT_EQ(r.PrimaryModality, 1);  // the tie with Fixed goes to Cardinal
  EXPECT_EQ(r.PrimaryElement, 1);
  EXPECT_EQ(PercentTooltip(r.ModalityPercent[1]), "38%");
  EXPECT_EQ(PercentTooltip(r.ElementPercent[1]), "41%");
  // 38.46 falls in the 30..44 modality band (2), and 41.46 in the 30..50 element band (1).
  EXPECT_EQ(PickModalityText(1, r.ModalityPercent[1]), tables::ModalityParagraph(1, 2));
  EXPECT_EQ(PickElementText(1, r.ElementPercent[1]), tables::ElementParagraph(1, 1));
}

// Adding an ascendant and a midheaven makes the modality shares multiples of 100/17 (55.88 = 9.5 x
// 100/17) and raises the element total from 112 to 115.33.
TEST(Balance, AscendantAndMidheavenUseTheirOwnDivisors) {
  ChartResult r = SampleChart();
  r.AscendantSign = 7;  // Libra
  r.MidheavenSign = 4;  // Cancer
  Balance(r);
  EXPECT_FLOAT_EQ(r.ElementPercent[1], 36.333332F);
  EXPECT_FLOAT_EQ(r.ElementPercent[2], 23.0F);
  EXPECT_FLOAT_EQ(r.ElementPercent[3], 26.333334F);
  EXPECT_FLOAT_EQ(r.ElementPercent[4], 29.666666F);
  EXPECT_FLOAT_EQ(r.ModalityPercent[1], 55.882355F);
  EXPECT_FLOAT_EQ(r.ModalityPercent[2], 29.411764F);
  EXPECT_FLOAT_EQ(r.ModalityPercent[3], 17.647058F);
  EXPECT_EQ(r.PrimaryModality, 1);
  // 55.88 is below 60, so the modality paragraph moves up only to band 1.
  EXPECT_EQ(PickModalityText(1, r.ModalityPercent[1]), tables::ModalityParagraph(1, 1));
  EXPECT_EQ(PercentTooltip(r.ElementPercent[4]), "29%");  // truncated, not rounded
}

// The Sun, every body and both nodes sit in Fire signs. Fire reaches 103 while the other elements
// keep 3 each, which still totals 112.
TEST(Balance, AllFire) {
  ChartResult r;
  r.SunSign = 5;
  r.BodySigns = {0, 1, 5, 9, 1, 5, 9, 1, 5, 9};
  r.NorthNodeSignPosition = 1.0;
  r.SouthNodeSignPosition = 9.99;
  Balance(r);
  EXPECT_FLOAT_EQ(r.ElementPercent[1], 103.0F);
  EXPECT_FLOAT_EQ(r.ElementPercent[2], 3.0F);
  EXPECT_FLOAT_EQ(r.ElementPercent[4], 3.0F);
  // 103 is at least 50, so Fire gets its strongest paragraph, band 0.
  EXPECT_EQ(PickElementText(1, r.ElementPercent[1]), tables::ElementParagraph(1, 0));
}

// With equal shares, the lower index wins for both the element and the modality.
TEST(Balance, TiesGoToTheEarlierElementAndModality) {
  ChartResult r;
  // Earth and Water 5 each, Fire 2, Air 1; Fixed and Mutable 6 each, Cardinal 1.
  r.SunSign = 2;  // Taurus
  r.BodySigns = {0, 10, 6, 8, 8, 12, 12, 11, 5, 9};
  r.NorthNodeSignPosition = 6.2;   // Virgo
  r.SouthNodeSignPosition = 12.2;  // Pisces
  Balance(r);
  EXPECT_EQ(r.ElementPercent[2], r.ElementPercent[4]);
  EXPECT_EQ(r.PrimaryElement, 2);
  EXPECT_EQ(r.ModalityPercent[2], r.ModalityPercent[3]);
  EXPECT_EQ(r.PrimaryModality, 2);
}

// A position of 13.0 must wrap to Aries instead of indexing a thirteenth sign, so both charts must
// balance alike.
TEST(Balance, NodeAtAFullTurnCountsForAries) {
  ChartResult r = SampleChart();
  r.NorthNodeSignPosition = 13.0;  // a longitude of exactly 360
  Balance(r);
  ChartResult aries = SampleChart();
  aries.NorthNodeSignPosition = 1.0;
  Balance(aries);
  EXPECT_EQ(r.ElementPercent, aries.ElementPercent);
  EXPECT_EQ(r.ModalityPercent, aries.ModalityPercent);
}

TEST(Balance, ParagraphBandsCompareTheStoredPercentage) {
  struct Case {
    float p;
    int modalityBand;  // -1 for no paragraph
    int elementBand;
  };
  // Lower bounds are inclusive. Modality bands are 0 at 60 or more, 1 at 44 or more, 2 at 30 or
  // more, and none below 30. Element bands are 0 at 50 or more, 1 at 30, 2 at 12 and 3 below 12.
  const Case cases[] = {{100.0F, 0, 0},  {60.0F, 0, 0},  {59.99F, 1, 0},  {50.0F, 1, 0},
                        {49.99F, 1, 1},  {44.0F, 1, 1},  {43.99F, 2, 1},  {30.0F, 2, 1},
                        {29.99F, -1, 2}, {12.0F, -1, 2}, {11.99F, -1, 3}, {3.0F, -1, 3}};
  for (int quality = 1; quality <= 4; ++quality) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << quality << " at " << c.p);
      // Only elements have a fourth quality, so the modality check covers qualities 1..3.
      if (quality <= 3) {
        EXPECT_EQ(PickModalityText(quality, c.p),
                  c.modalityBand < 0 ? std::string_view{}
                                     : tables::ModalityParagraph(quality, c.modalityBand));
      }
      EXPECT_EQ(PickElementText(quality, c.p), tables::ElementParagraph(quality, c.elementBand));
    }
  }
}

}  // namespace
}  // namespace velmorix::chart
