// The dates that each decan and cusp document gives are the dates on which the program
// itself shows that decan or cusp in most years.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "chart/calculate_chart.h"
#include "support/readings.h"
#include "tables/number_tables.h"
#include "tables/sign_tables.h"

namespace velmorix {
namespace {

constexpr std::array<const char*, 13> kMonths = {
    "",     "January", "February",  "March",   "April",    "May",     "June",
    "July", "August",  "September", "October", "November", "December"};

struct Day {
  int day = 0;
  int month = 0;
  bool operator==(const Day&) const = default;
};

std::string Text(const Day& d) {
  return std::to_string(d.day) + " " + kMonths[static_cast<std::size_t>(d.month)];
}

// The days of a common year from 1 January, 29 February left out: it comes only in leap
// years, when it always follows 28 February.
std::vector<Day> DaysOfTheYear() {
  std::vector<Day> days;
  for (int month = 1; month <= 12; ++month) {
    const int length = month == 2 ? 28 : tables::MonthLength[static_cast<std::size_t>(month)];
    for (int day = 1; day <= length; ++day) {
      days.push_back({day, month});
    }
  }
  return days;
}

// The decan or cusp that the program shows for a birth at noon GMT on that day, in most of
// the years 1900 to 2099.
int UsualDecan(const Day& d) {
  std::map<int, int> count;
  for (int year = 1900; year <= 2099; ++year) {
    ++count[testing::ReadingOn(d.day, d.month, year).DecanIndex];
  }
  auto most = count.begin();
  for (auto it = count.begin(); it != count.end(); ++it) {
    if (it->second > most->second) {
      most = it;
    }
  }
  return most->first;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A document opens with "Born from 2 to 8 August in most years, ..." (the first month
// named only when it differs).
std::optional<std::pair<Day, Day>> StatedRange(const std::string& rtf) {
  static const std::regex kRange(
      R"(\\fs20 Born from (\d{1,2})(?: ([A-Z][a-z]+))? to (\d{1,2}) ([A-Z][a-z]+) in most years, )");
  std::smatch m;
  if (!std::regex_search(rtf, m, kRange)) {
    return std::nullopt;
  }
  const auto month = [](const std::string& name) {
    for (int i = 1; i <= 12; ++i) {
      if (name == kMonths[static_cast<std::size_t>(i)]) {
        return i;
      }
    }
    return 0;
  };
  const int last = month(m[4]);
  const int first = m[2].matched ? month(m[2]) : last;
  return std::make_pair(Day{std::stoi(m[1]), first}, Day{std::stoi(m[3]), last});
}

TEST(DecanDates, EachDocumentGivesTheDaysTheProgramShowsItInMostYears) {
  const std::vector<Day> days = DaysOfTheYear();
  std::vector<int> usual;
  for (const Day& d : days) {
    usual.push_back(UsualDecan(d));
  }
  // Each decan's days run together round the year: find where each run starts and ends.
  std::map<int, std::pair<Day, Day>> ranges;
  const std::size_t n = days.size();
  for (std::size_t i = 0; i < n; ++i) {
    const int decan = usual[i];
    if (usual[(i + n - 1) % n] != decan) {
      ASSERT_EQ(ranges.count(decan), 0U) << "decan " << decan << " comes twice a year";
      std::size_t j = i;
      while (usual[(j + 1) % n] == decan) {
        j = (j + 1) % n;
      }
      ranges[decan] = {days[i], days[j]};
    }
  }
  ASSERT_EQ(ranges.size(), 48U);
  for (const auto& [decan, range] : ranges) {
    const std::string file(tables::DecanFile[static_cast<std::size_t>(decan)]);
    SCOPED_TRACE(file + ": " + Text(range.first) + " to " + Text(range.second));
    const auto stated = StatedRange(ReadFile(std::string(VELMORIX_DOCUMENT_DIR) + "/" + file));
    if (!stated) {
      ADD_FAILURE() << "no \"Born from ... in most years,\" sentence";
      continue;
    }
    EXPECT_EQ(Text(stated->first), Text(range.first));
    EXPECT_EQ(Text(stated->second), Text(range.second));
  }
}

}  // namespace
}  // namespace velmorix
