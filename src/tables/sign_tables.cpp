/*
 * Gives each sign's ruler text from the compiled-in ruler_texts table, reached through the sign's
 * ruler number; two static_asserts keep SignRuler, SignRulerNumber and the table's planet order in
 * agreement.
 */
#include "tables/sign_tables.h"

#include <cstddef>

#include "tables/content_keys.h"
#include "velmorix/content/ruler_texts.h"

namespace velmorix::tables {

namespace {
// Ruler names by ruler number.
constexpr std::array<std::string_view, 10> kRulerByNumber = {
    "Pluto",   "The Sun", "The Moon", "Jupiter", "Uranus",
    "Mercury", "Venus",   "Neptune",  "Saturn",  "Mars"};

constexpr bool RulerNumbersAgree() {
  for (std::size_t s = 1; s < SignRuler.size(); ++s) {
    if (kRulerByNumber[SignRulerNumber[s]] != SignRuler[s]) {
      return false;
    }
  }
  return true;
}
static_assert(RulerNumbersAgree(), "a sign's ruler number names another planet");
static_assert(KeysAreIndexAndName(content::ruler_texts, kRulerByNumber),
              "ruler_texts.txt: planets out of order or missing");
}  // namespace

std::string_view SignRulerText(int sign) {
  // Gemini and Virgo both have ruler number 5, so both read the Mercury record.
  return content::ruler_texts[SignRulerNumber[static_cast<std::size_t>(sign)]][2];
}

}  // namespace velmorix::tables
