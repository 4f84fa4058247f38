// Feeds arbitrary typed inputs through the whole calculation: the number reader, the date
// and time checks, the name numbers and every index that follows from them.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "chart/calculate_chart.h"
#include "chart/leading_number.h"

namespace {

// Splits off the text up to the next NUL byte.
std::string NextField(std::string_view& data) {
  const auto end = data.find('\0');
  std::string field(data.substr(0, end));
  data = end == std::string_view::npos ? std::string_view{} : data.substr(end + 1);
  return field;
}

void Check(bool condition) {
  if (!condition) {
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  using namespace velmorix::chart;
  if (size < 4) {
    return 0;
  }
  BirthDetails d;
  d.MonthIndex = static_cast<std::int16_t>(bytes[0] % 14) - 1;
  d.ZoneOffset = static_cast<std::int16_t>(bytes[1] % 25) - 12;
  d.LmtCorrection = static_cast<std::int16_t>(bytes[2] % 7) - 3;
  d.Latitude = (bytes[3] % 181) - 90.0;
  std::string_view data(reinterpret_cast<const char*>(bytes + 4), size - 4);
  d.Name = NextField(data);
  d.DayText = NextField(data);
  d.YearText = NextField(data);
  d.TimeText = NextField(data);

  (void)LeadingNumber(d.DayText);
  ChartResult r;
  const CalculationOutcome outcome = CalculateChart(d, r);
  Check(r.AscendantSign == 0);
  Check(r.NameWordCount == static_cast<std::int64_t>(r.NameWordTotals.size()));
  if (r.InputsValid) {
    Check(r.SunSign >= 1 && r.SunSign <= 12);
    Check(r.DecanIndex >= 1 && r.DecanIndex <= 48);
    Check(r.ArcanaIndex <= 21);
    Check(r.BirthHour >= 0 && r.BirthHour <= 24 && r.BirthMinute >= 0 && r.BirthMinute <= 59);
    for (int k = 1; k <= kMoonBody; ++k) {
      Check(r.BodySigns[static_cast<std::size_t>(k)] >= 1 &&
            r.BodySigns[static_cast<std::size_t>(k)] <= 12);
    }
    Check(!outcome.ascendant || (outcome.ascendant->sign >= 1 && outcome.ascendant->sign <= 12));
  }
  return 0;
}
