/*
 * Runs one reading in place on the previous result. Parsing comes first and sets InputsValid; the
 * name numbers are computed whatever the parse gives. Only valid details go on to the birth
 * numbers, decan, ascendant, midheaven, nodes and body signs, and only then to the balances, which
 * read all of those signs. AscendantSign lives only for the length of the call; the caller learns
 * the ascendant through the returned outcome.
 */
#include "chart/calculate_chart.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "astronomy/angles.h"
#include "astronomy/ascendant.h"
#include "astronomy/solar_system.h"
#include "astronomy/sun.h"
#include "chart/balance.h"
#include "chart/numerology.h"
#include "chart/parse_birth_details.h"

namespace velmorix::chart {

namespace {

void ComputeNodes(ChartResult& r) {
  r.NorthNodeLongitude = astronomy::LunarNodeLongitude(r.UniversalBirthTime);
  // No 1e-15 here: a node exactly on a boundary belongs to the later sign.
  r.NorthNodeSignPosition = r.NorthNodeLongitude / 30.0 + 1.0;
  // Norm360 keeps the south node in 0..360, so its sign position stays in 1..13; a north node at
  // 200 gives 20 and position 1.667.
  r.SouthNodeLongitude = astronomy::Norm360(r.NorthNodeLongitude + 180.0);
  r.SouthNodeSignPosition = r.SouthNodeLongitude / 30.0 + 1.0;
}

void ComputeBodySigns(ChartResult& r) {
  const auto signs = astronomy::BodySignsAt(astronomy::SolarSystem(), r.UniversalBirthTime);
  // The table's entries are shifted by one, leaving BodySigns[0] unused.
  for (std::size_t k = 0; k < signs.size(); ++k) {
    r.BodySigns[k + 1] = static_cast<std::int16_t>(signs[k]);
  }
}

}  // namespace

int DecanIndexOf(double sunLongitude) {
  // For example, a Sun at 10 degrees gives n = 7.6 and 7.6 / 360 × 48 = 1.01, so index 2. A Sun at
  // 1.0 wraps to 358.6, giving 47.8 and index 48.
  double n = sunLongitude - 2.4;
  if (n < 0.0) {
    n += 360.0;
  }
  // Just below 2.4 degrees the turn added can round n up to 360: still the last slot.
  return std::min(static_cast<int>(std::floor(n / 360.0 * 48.0)) + 1, 48);
}

CalculationOutcome CalculateChart(const BirthDetails& details, ChartResult& r) {
  CalculationOutcome outcome;
  outcome.message = ParseBirthDetails(details, r);
  ComputeNameNumbers(details.Name, r);

  if (r.InputsValid) {
    ComputeBirthNumbers(r);
    r.DecanIndex = static_cast<std::int16_t>(DecanIndexOf(r.SunLongitude));

    // Without a typed time AscendantSign keeps the 0 from the end of the previous call, so the
    // balances leave out the ascendant and midheaven.
    if (!r.BirthTimeText.empty()) {
      // The ascendant uses local clock time less 30 minutes, with no zone offset.
      const double longitude =
          astronomy::Ascendant(r.LocalBirthTime.AddMinutes(-30), details.Latitude);
      const int sign = astronomy::AscendantSignOf(longitude);
      r.AscendantSign = static_cast<std::uint8_t>(sign);
      outcome.ascendant = AscendantReading{longitude, sign};
    }
    // The midheaven is computed from universal time and the zone offset even when no time was
    // typed.
    r.MidheavenSign = static_cast<std::uint8_t>(
        astronomy::MidheavenSignOf(astronomy::Midheaven(r.UniversalBirthTime, details.ZoneOffset)));
    ComputeNodes(r);
    ComputeBodySigns(r);

    // These must follow the sign computations above, and PickPrimaries must follow both balances.
    ComputeElementBalance(r);
    ComputeModalityBalance(r);
    PickPrimaries(r);
    r.PrimaryModalityText = PickModalityText(
        r.PrimaryModality, r.ModalityPercent[static_cast<std::size_t>(r.PrimaryModality)]);
    r.PrimaryElementText = PickElementText(
        r.PrimaryElement, r.ElementPercent[static_cast<std::size_t>(r.PrimaryElement)]);
  }

  // Clearing here keeps this reading's ascendant from counting in the next call's balances when
  // that one has no time.
  r.AscendantSign = 0;
  return outcome;
}

}  // namespace velmorix::chart
