/*
 * Tests BuildSummaryReport, which builds one RTF document from SummaryInputs and from texts that
 * it reads through a DocumentLoader. The fake loader records each requested file name and fails
 * the names listed as missing. Sections come in a fixed order. A section whose input is empty is
 * left out and its file is never requested. A failed load keeps its heading, leaves the body empty
 * and adds the file name to failedLoads. Typed text is escaped for RTF.
 */
#include "chart/summary_report.h"

#include <gtest/gtest.h>

#include <map>

#include "chart/interpretations.h"
#include "richtext/rtf_escape.h"
#include "tables/birthday_tables.h"
#include "tables/number_tables.h"
#include "text/ascii.h"

namespace velmorix::chart {
namespace {

// Documents read as "Text of NAME" with a second paragraph; the ones listed as missing fail.
class FakeLoader : public DocumentLoader {
 public:
  // File names for which PlainText returns nullopt.
  std::vector<std::string> missing;
  // Every requested file name, in order, so the tests can check which sections loaded documents.
  std::vector<std::string> asked;
  std::optional<std::string> PlainText(const std::string& fileName) override {
    asked.push_back(fileName);
    if (std::find(missing.begin(), missing.end(), fileName) != missing.end()) {
      return std::nullopt;
    }
    return "Text of " + fileName + "\r\nSecond paragraph";
  }
};

SummaryInputs Reading() {
  SummaryInputs in;
  in.name = "John Smith";
  in.birthDay = 22;
  in.birthMonth = 11;
  in.primaryModalityText = "Modality paragraph.";
  in.primaryElementText = "Element paragraph.";
  // Slot 32 is the cusp whose document is SS.rtf, and that document is what the SUN SIGN section
  // loads.
  in.decanIndex = 32;
  in.ascendant = "LIBRA";
  in.birthRoot = "4";
  in.birthCompound = "22";
  in.lifePathRoot = "7";
  in.lifePathCompound = "43";
  in.nameRoot = "8";
  in.nameCompound = "17";
  // Card 0 gives the heading "MAJOR ARCANA - The Fool" and its meaning from the tables.
  in.arcanaIndex = 0;
  return in;
}

// Each report line ends with this RTF line break followed by CRLF.
constexpr const char* L = " \\line\r\n";  // every line ends so

std::string Doc(const std::string& file) {
  // Shows how a loaded document looks in the report: its "\r\n" paragraph break becomes L, and its
  // last line also ends in L.
  return "Text of " + file + L + "Second paragraph" + L;
}

TEST(SummaryReport, AFullReadingSectionBySection) {
  FakeLoader loader;
  const SummaryReport report = BuildSummaryReport(Reading(), loader);
  // The strengths and weaknesses come from the day tables for 22 November and are upper-cased as
  // ASCII. The document sections follow the order sun sign, ascendant, birth, life path, name.
  const std::string expected =
      std::string("{{\\b\\fs24 Summary for John Smith }") + L + L + "{\\b\\i\\fs22 ~ Born on " +
      std::string(tables::DayTitle(22, 11)) + " ~}" + L + L + L + "{\\b STRENGTHS:}" + L +
      text::ToUpperAscii(tables::DayStrengths(22, 11)) + L + L + "{\\b WEAKNESSES:}" + L +
      text::ToUpperAscii(tables::DayWeaknesses(22, 11)) + L + L + "{\\b PRIMARY MODALITY:}" + L +
      "Modality paragraph." + L + L + "{\\b PRIMARY ELEMENT:}" + L + "Element paragraph." + L + L +
      L + "{\\b SUN SIGN:}" + L + L + Doc("SS.rtf") + L + "{\\b ASCENDANT SIGN:}" + L +
      Doc("LIBRA.rtf") + L + "{\\b BIRTH NUMBER - BASE:}" + L + Doc("4.rtf") + L +
      "{\\b BIRTH NUMBER - COMPOUND:}" + L + Doc("22.rtf") + L + L +
      "{\\b LIFE PATH NUMBER - BASE:}" + L + Doc("7.rtf") + L +
      "{\\b LIFE PATH NUMBER - COMPOUND:}" + L + Doc("43.rtf") + L + L +
      "{\\b NAME (DESTINY) NUMBER - BASE:}" + L + Doc("8.rtf") + L +
      "{\\b NAME (DESTINY) NUMBER - COMPOUND:}" + L + Doc("17.rtf") + L + L +
      "{\\b MAJOR ARCANA - The Fool:}" + L + std::string(tables::ArcanaMeaning(0)) + L + L + L +
      "{\\i\\fs17 Procuced by Velmorix - https://www.velmorix.app}" + L + L + "}";
  EXPECT_EQ(report.rtf, expected);
  EXPECT_TRUE(report.failedLoads.empty());
  EXPECT_EQ(loader.asked, (std::vector<std::string>{"SS.rtf", "LIBRA.rtf", "4.rtf", "22.rtf",
                                                    "7.rtf", "43.rtf", "8.rtf", "17.rtf"}));
}

TEST(SummaryReport, SectionsWithoutAscendantOrCompoundsAreLeftOut) {
  SummaryInputs in = Reading();
  in.ascendant.clear();
  in.birthCompound.clear();
  in.lifePathCompound.clear();
  in.nameCompound.clear();
  FakeLoader loader;
  const std::string rtf = BuildSummaryReport(in, loader).rtf;
  for (const char* heading : {"ASCENDANT SIGN", "BIRTH NUMBER - COMPOUND",
                              "LIFE PATH NUMBER - COMPOUND", "NAME (DESTINY) NUMBER - COMPOUND"}) {
    EXPECT_EQ(rtf.find(heading), std::string::npos) << heading;
  }
  // The Sun sign section is then followed by two empty lines before the birth number.
  EXPECT_NE(rtf.find(Doc("SS.rtf") + L + L + "{\\b BIRTH NUMBER - BASE:}"), std::string::npos);
  EXPECT_EQ(loader.asked, (std::vector<std::string>{"SS.rtf", "4.rtf", "7.rtf", "8.rtf"}));
}

TEST(SummaryReport, AFailedLoadKeepsTheHeadingWithAnEmptyBody) {
  FakeLoader loader;
  loader.missing = {"22.rtf"};
  const SummaryReport report = BuildSummaryReport(Reading(), loader);
  EXPECT_EQ(report.failedLoads, std::vector<std::string>{"22.rtf"});
  // With an empty body, the heading's own line end is followed only by the line ends that normally
  // come after a body, which gives four L in a row.
  EXPECT_NE(report.rtf.find(std::string("{\\b BIRTH NUMBER - COMPOUND:}") + L + L + L + L +
                            "{\\b LIFE PATH NUMBER - BASE:}"),
            std::string::npos);
  EXPECT_NE(report.rtf.find(Doc("43.rtf")), std::string::npos);  // the rest goes on
}

TEST(SummaryReport, TypedAndReadTextsShowAsTheyAre) {
  SummaryInputs in = Reading();
  in.name = "Ann {\\b Lee}\\";
  FakeLoader loader;
  const std::string rtf = BuildSummaryReport(in, loader).rtf;
  EXPECT_TRUE(rtf.starts_with(std::string("{{\\b\\fs24 Summary for Ann \\{\\\\b Lee\\}\\\\ }") + L))
      << rtf;
  EXPECT_EQ(richtext::EscapeRtf("Jos\xC3\xA9 \xE2\x80\x94 {x}"), "Jos\\u233? \\u8212? \\{x\\}");
  EXPECT_EQ(richtext::EscapeRtf("\xF0\x9F\x8C\x99"),
            "\\u-10180?\\u-8423?");  // a pair beyond the basic plane
}

}  // namespace
}  // namespace velmorix::chart
