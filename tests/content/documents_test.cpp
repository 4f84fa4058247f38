// Every interpretation document the program can ask for: present beside the programs,
// well-formed RTF, with real text of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "chart/calculate_chart.h"
#include "support/readings.h"
#include "tables/number_tables.h"
#include "tables/sign_tables.h"

namespace velmorix {
namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return in ? text.str() : std::string();
}

// Names of every document a reading can open: the numbers 0..52, the signs in capitals and
// the decans and cusps.
std::vector<std::string> DocumentNames() {
  std::vector<std::string> names;
  for (int n = 0; n <= 52; ++n) {
    names.push_back(std::to_string(n) + ".rtf");
  }
  for (std::size_t s = 1; s <= 12; ++s) {
    std::string sign(tables::SignName[s]);
    for (char& c : sign) {
      c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    names.push_back(sign + ".rtf");
  }
  for (std::size_t d = 1; d <= 48; ++d) {
    names.emplace_back(tables::DecanFile[d]);
  }
  return names;
}

// The plain text of an RTF document: destinations such as the font and colour tables are
// skipped, \par ends a paragraph, escapes become their characters.
std::vector<std::string> RtfParagraphs(const std::string& rtf) {
  std::vector<std::string> paragraphs(1);
  std::vector<bool> skipping{false};
  for (std::size_t i = 0; i < rtf.size(); ++i) {
    const char c = rtf[i];
    if (c == '{') {
      skipping.push_back(skipping.back());
      const std::string_view next(rtf.data() + i + 1,
                                  std::min<std::size_t>(10, rtf.size() - i - 1));
      if (next.starts_with("\\fonttbl") || next.starts_with("\\colortbl") ||
          next.starts_with("\\*") || next.starts_with("\\stylesheet") ||
          next.starts_with("\\info")) {
        skipping.back() = true;
      }
    } else if (c == '}') {
      skipping.pop_back();
    } else if (c == '\\' && i + 1 < rtf.size()) {
      const char n = rtf[i + 1];
      if (n == '\\' || n == '{' || n == '}') {
        if (!skipping.back())
          paragraphs.back() += n;
        ++i;
      } else if (n == '\'') {
        if (!skipping.back())
          paragraphs.back() += '?';
        i += 3;
      } else {
        std::size_t j = i + 1;
        while (j < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[j]))) ++j;
        const std::string word = rtf.substr(i + 1, j - i - 1);
        while (j < rtf.size() &&
               (rtf[j] == '-' || std::isdigit(static_cast<unsigned char>(rtf[j]))))
          ++j;
        if (j < rtf.size() && rtf[j] == ' ')
          ++j;
        if (word == "u" && j < rtf.size() && rtf[j] == '?')
          ++j;  // skip the fallback
        if (!skipping.back() && word == "u")
          paragraphs.back() += '?';
        if (!skipping.back() && word == "par")
          paragraphs.emplace_back();
        if (!skipping.back() && (word == "tab" || word == "line"))
          paragraphs.back() += ' ';
        i = j - 1;
      }
    } else if (c != '\r' && c != '\n' && !skipping.back()) {
      paragraphs.back() += c;
    }
  }
  return paragraphs;
}

int WordCount(const std::string& text) {
  std::istringstream words(text);
  int count = 0;
  for (std::string word; words >> word;) ++count;
  return count;
}

TEST(Documents, EveryDocumentIsWellFormedRtfWithRealText) {
  std::map<std::string, std::string> paragraphOwner;
  for (const std::string& name : DocumentNames()) {
    SCOPED_TRACE(name);
    const std::string rtf = ReadFile(std::string(VELMORIX_DOCUMENT_DIR) + "/" + name);
    ASSERT_FALSE(rtf.empty()) << "missing beside the programs";
    EXPECT_TRUE(rtf.starts_with("{\\rtf1"));
    EXPECT_NE(rtf.find("{\\fonttbl"), std::string::npos);
    EXPECT_NE(rtf.find("\\b "), std::string::npos) << "no bold heading";
    int depth = 0;
    bool ascii = true;
    for (std::size_t i = 0; i < rtf.size(); ++i) {
      ascii = ascii && static_cast<unsigned char>(rtf[i]) < 0x80;
      if (rtf[i] == '\\') {
        ++i;  // an escaped brace does not count
      } else if (rtf[i] == '{') {
        ++depth;
      } else if (rtf[i] == '}' && --depth == 0 && i + 1 < rtf.size()) {
        EXPECT_EQ(rtf.find_first_not_of("\r\n", i + 1), std::string::npos)
            << "text after the document";
      }
      ASSERT_GE(depth, 0);
    }
    EXPECT_EQ(depth, 0);
    EXPECT_TRUE(ascii) << "characters beyond ASCII must be escaped";

    int words = 0;
    for (const std::string& paragraph : RtfParagraphs(rtf)) {
      words += WordCount(paragraph);
      if (WordCount(paragraph) >= 12) {
        const auto [owner, added] = paragraphOwner.emplace(paragraph, name);
        EXPECT_TRUE(added) << "a paragraph repeats " << owner->second << ": " << paragraph;
      }
    }
    EXPECT_GE(words, 150);
    EXPECT_LE(words, 440);  // 400 words of body and the headings
  }
}

// The largest numbers that the dates of 1900 to 2099 give.
struct LargestOfDates {
  int root = 0;
  int birthCompound = 0;
  int lifePathCompound = 0;
};
LargestOfDates LargestNumbersOfDates() {
  LargestOfDates largest;
  for (int year = 1900; year <= 2099; ++year) {
    for (int month = 1; month <= 12; ++month) {
      for (int day = 1; day <= tables::MonthLength[static_cast<std::size_t>(month)]; ++day) {
        const chart::ChartResult r = testing::ReadingOn(day, month, year, "");
        if (!r.InputsValid)
          continue;
        largest.root = std::max({largest.root, int{r.BirthNumber}, int{r.LifePathRoot}});
        largest.birthCompound = std::max(largest.birthCompound, int{r.BirthCompound});
        largest.lifePathCompound = std::max(largest.lifePathCompound, int{r.LifePathCompound});
      }
    }
  }
  return largest;
}

TEST(Documents, EveryNumberADateCanGiveHasADocument) {
  // Birth and life path numbers over the whole range of dates stay within 0..52.
  const LargestOfDates largest = LargestNumbersOfDates();
  EXPECT_LE(largest.lifePathCompound, 52);
  EXPECT_LE(largest.birthCompound, 52);
}

// The text of a document in lower case, its paragraphs joined by blanks.
std::string LowerText(const std::string& name) {
  std::string text;
  for (const std::string& paragraph :
       RtfParagraphs(ReadFile(std::string(VELMORIX_DOCUMENT_DIR) + "/" + name))) {
    text += paragraph + ' ';
  }
  for (char& c : text) {
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return text;
}

TEST(Documents, NumberDocumentsSpeakOnlyOfTheNumbersADateOrNameCanGive) {
  // What dates can give: roots of one digit, birth compounds up to the last day of a month
  // and life-path compounds up to 22 + 11 + 10. Larger compounds come only from a name.
  const LargestOfDates largest = LargestNumbersOfDates();
  ASSERT_EQ(largest.root, 9);
  ASSERT_EQ(largest.birthCompound, 31);
  ASSERT_EQ(largest.lifePathCompound, 43);

  for (int n = 10; n <= 52; ++n) {
    const std::string name = std::to_string(n) + ".rtf";
    SCOPED_TRACE(name);
    const std::string text = LowerText(name);
    ASSERT_FALSE(text.empty());
    // 11 and 22 too are shown only as compounds, with the root 2 or 4 beside them.
    for (const char* phrase : {"as a root", "root number"}) {
      EXPECT_EQ(text.find(phrase), std::string::npos) << phrase;
    }
    if (n > largest.lifePathCompound) {
      for (const char* phrase : {"life path", "life-path"}) {
        EXPECT_EQ(text.find(phrase), std::string::npos) << phrase;
      }
    }
    if (n > largest.birthCompound) {
      for (const char* phrase : {"born on the", "birth day", "birth number", "birth compound"}) {
        EXPECT_EQ(text.find(phrase), std::string::npos) << phrase;
      }
    }
  }
}

}  // namespace
}  // namespace velmorix
