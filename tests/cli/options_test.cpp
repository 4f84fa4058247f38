#include "cli/options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/calculate_chart.h"
#include "cli/reading_json.h"
#include "cli/reading_text.h"
#include "tables/birthday_tables.h"

namespace velmorix::cli {
namespace {

std::variant<Options, OptionError> Parse(std::vector<std::string_view> args) {
  return ParseOptions(args);
}

TEST(Options, EveryInputOfTheWindow) {
  const auto parsed =
      Parse({"--name", "John Smith", "--day=22", "--month", "11", "--year", "1972", "--time",
             "11:45", "--zone", "+2", "--lmt=-3", "--latitude", "-33.75", "--json"});
  ASSERT_TRUE(std::holds_alternative<Options>(parsed));
  const Options& o = std::get<Options>(parsed);
  EXPECT_EQ(o.details.Name, "John Smith");
  EXPECT_EQ(o.details.DayText, "22");
  EXPECT_EQ(o.details.MonthIndex, 11);
  EXPECT_EQ(o.details.YearText, "1972");
  EXPECT_EQ(o.details.TimeText, "11:45");
  EXPECT_EQ(o.details.ZoneOffset, 2);
  EXPECT_EQ(o.details.LmtCorrection, -3);
  EXPECT_EQ(o.details.Latitude, -33.75);
  EXPECT_TRUE(o.json);
}

TEST(Options, DefaultsAreTheWindowsStartingState) {
  const Options o = std::get<Options>(Parse({}));
  EXPECT_EQ(o.details.MonthIndex, -1);  // nothing chosen
  EXPECT_EQ(o.details.ZoneOffset, 0);
  EXPECT_EQ(o.details.LmtCorrection, 0);
  EXPECT_EQ(o.details.Latitude, 0.0);
  EXPECT_FALSE(o.json);
  // Typed texts are taken as typed, even when they are not numbers.
  EXPECT_EQ(std::get<Options>(Parse({"--day", "x7", "--year=", "--month", "0"})).details.DayText,
            "x7");
}

TEST(Options, MalformedOrOutOfRangeOptionsAreRefused) {
  const std::vector<std::vector<std::string_view>> cases = {
      {"--month", "13"},     {"--month", "-1"},
      {"--month", "3.5"},    {"--month", ""},
      {"--zone", "13"},      {"--zone", "-13"},
      {"--zone", "2h"},      {"--lmt", "4"},
      {"--latitude", "91"},  {"--latitude", "-90.5"},
      {"--latitude", "nan"}, {"--latitude", "1e2"},
      {"--latitude", "inf"}, {"--day"},
      {"--colour", "red"},   {"stray"},
      {"--json=yes"},        {"-n", "John"},
      {"--month", "+-1"},    {"--zone", "99999999999999999999"},
  };
  for (const auto& args : cases) {
    const auto parsed = ParseOptions(args);
    ASSERT_TRUE(std::holds_alternative<OptionError>(parsed)) << args[0];
    const std::string& text = std::get<OptionError>(parsed).text;
    EXPECT_FALSE(text.empty());
    EXPECT_EQ(text.find('\n'), std::string::npos);
  }
}

TEST(ReadingJson, FreshStateWithAMessage) {
  Options o = std::get<Options>(Parse({"--day", "31", "--month", "4", "--year", "2000"}));
  chart::ChartResult r;
  const auto outcome = chart::CalculateChart(o.details, r);
  const std::string json = ReadingJson(r, outcome);
  EXPECT_TRUE(json.starts_with(
      R"({"messages": [{"text": "Please enter a valid day", "focus": "Text2"}], "ChartResult": {"InputsValid": false, )"))
      << json;
  EXPECT_NE(json.find(R"("LocalBirthTime": "1899-12-30 00:00:00")"), std::string::npos);
  EXPECT_NE(json.find(R"("NameWordTotals": [], "NameWordCount": 0)"), std::string::npos);
  EXPECT_NE(json.find(R"("BodySigns": [0, 0, 0, 0, 0, 0, 0, 0, 0])"), std::string::npos);
  EXPECT_NE(json.find(R"("ElementPercent": [0, 0, 0, 0], "ModalityPercent": [0, 0, 0])"),
            std::string::npos);
  EXPECT_TRUE(json.ends_with("\"Ascendant\": null, \"Birthday\": null}\n")) << json;
}

TEST(ReadingJson, UnchangedFocusIsNull) {
  chart::ChartResult r;
  chart::CalculationOutcome outcome;
  outcome.message = chart::Message{chart::kInvalidDate, chart::MessageIcon::Exclamation,
                                   chart::FocusTarget::Unchanged};
  EXPECT_NE(ReadingJson(r, outcome).find(R"("focus": null)"), std::string::npos);
}

TEST(ReadingJson, FloatsCarrySeventeenDigitsAndPercentagesAreWidened) {
  Options o = std::get<Options>(Parse({"--name", "John Smith", "--day", "22", "--month", "11",
                                       "--year", "1972", "--time", "11:45", "--zone", "2"}));
  chart::ChartResult r;
  const auto outcome = chart::CalculateChart(o.details, r);
  const std::string json = ReadingJson(r, outcome);
  char expected[64];
  std::snprintf(expected, sizeof expected, "\"SunLongitude\": %.17g,", r.SunLongitude);
  EXPECT_NE(json.find(expected), std::string::npos) << json;
  std::snprintf(expected, sizeof expected, "\"ElementPercent\": [%.17g,",
                static_cast<double>(r.ElementPercent[1]));
  EXPECT_NE(json.find(expected), std::string::npos) << json;
  EXPECT_NE(json.find(R"("NameWordTotals": [18, 17], "NameWordCount": 2)"), std::string::npos);
  std::snprintf(expected, sizeof expected, "\"Ascendant\": {\"longitude\": %.17g, \"sign\": %d}",
                outcome.ascendant->longitude, outcome.ascendant->sign);
  EXPECT_NE(json.find(expected), std::string::npos) << json;
  EXPECT_NE(json.find(R"("AscendantSign": 0,)"), std::string::npos);
  EXPECT_TRUE(
      json.ends_with("\"Birthday\": {\"DayTitle\": " + JsonString(tables::DayTitle(22, 11)) +
                     ", \"DayStrengths\": " + JsonString(tables::DayStrengths(22, 11)) +
                     ", \"DayWeaknesses\": " + JsonString(tables::DayWeaknesses(22, 11)) +
                     ", \"DayMeditation\": " + JsonString(tables::DayMeditation(22, 11)) + "}}\n"))
      << json;
}

TEST(ReadingJson, StringsAreEscapedAndMalformedUtf8Replaced) {
  EXPECT_EQ(JsonString("a\"b\\c\n\x01"), R"("a\"b\\c\u000a\u0001")");
  EXPECT_EQ(JsonString("Jos\xC3\xA9"), "\"Jos\xC3\xA9\"");
  EXPECT_EQ(JsonString("x\xFFy\xE2\x82"), "\"x\xEF\xBF\xBDy\xEF\xBF\xBD\xEF\xBF\xBD\"");
}

TEST(ReadingText, ShowsTheReadingAndItsMessage) {
  Options o = std::get<Options>(Parse({"--name", "John Smith", "--day", "22", "--month", "11",
                                       "--year", "1972", "--time", "9am", "--zone", "2"}));
  chart::ChartResult r;
  const auto outcome = chart::CalculateChart(o.details, r);
  const std::string text = ReadingText(o.details, r, outcome);
  for (const std::string_view part :
       {"Message: Please use 24-hour format (i.e. 13:15), not AM/PM format...",
        "Velmorix reading for John Smith", "Name number:        8 (compound 17)", "~ The Day of ",
        "Life path number:   7 (compound 43)", "Major Arcana:       The Fool",
        "Sun sign:", "Moon NN in", "Primary element:"}) {
    EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
  }
}

TEST(ReadingText, NothingToReadWithoutANameOrDate) {
  chart::ChartResult r;
  chart::BirthDetails d;
  const auto outcome = chart::CalculateChart(d, r);
  EXPECT_TRUE(ReadingText(d, r, outcome).starts_with("Nothing to read"));
}

}  // namespace
}  // namespace velmorix::cli
