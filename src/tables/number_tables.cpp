/*
 * Holds the decan names and the decan document names. It also serves Major Arcana meanings from
 * the compiled-in arcana_meanings table, whose records a static_assert checks carry keys 0..21 and
 * the names in ArcanaName, in that order.
 */
#include "tables/number_tables.h"

#include <cstddef>

#include "tables/content_keys.h"
#include "velmorix/content/arcana_meanings.h"

namespace velmorix::tables {

// clang-format off
const std::array<std::string_view, 49> DecanName = {
    "",
    "Aries I", "Aries II", "Aries III", "Aries Taurus cusp",
    "Taurus I", "Taurus II", "Taurus III", "Taurus Gemini cusp",
    "Gemini I", "Gemini II", "Gemini III", "Gemini Cancer cusp",
    "Cancer I", "Cancer II", "Cancer III", "Cancer Leo cusp",
    "Leo I", "Leo II", "Leo III", "Leo Virgo cusp",
    "Virgo I", "Virgo II", "Virgo III", "Virgo Libra cusp",
    "Libra I", "Libra II", "Libra III", "Libra Scorpio cusp",
    "Scorpio I", "Scorpio II", "Scorpio III", "Scorpio Sagittarius cusp",
    "Sagittarius I", "Sagittarius II", "Sagittarius III", "Sagittarius Capricorn cusp",
    "Capricorn I", "Capricorn II", "Capricorn III", "Capricorn Aquarius cusp",
    "Aquarius I", "Aquarius II", "Aquarius III", "Aquarius Pisces cusp",
    "Pisces I", "Pisces II", "Pisces III", "Pisces Aries cusp"};

// Parallel to DecanName slot by slot: slot 4 * (sign - 1) + k is decan k (1..3) of the sign, and k
// = 4 is its cusp. So slot 18 is Leo II with Leo2.rtf, and slot 20 is the Leo Virgo cusp with
// LV.rtf.
const std::array<std::string_view, 49> DecanFile = {
    "",
    "Aries1.rtf", "Aries2.rtf", "Aries3.rtf", "AT.rtf",
    "Taurus1.rtf", "Taurus2.rtf", "Taurus3.rtf", "TG.rtf",
    "Gemini1.rtf", "Gemini2.rtf", "Gemini3.rtf", "GC.rtf",
    "Cancer1.rtf", "Cancer2.rtf", "Cancer3.rtf", "CL.rtf",
    "Leo1.rtf", "Leo2.rtf", "Leo3.rtf", "LV.rtf",
    "Virgo1.rtf", "Virgo2.rtf", "Virgo3.rtf", "VL.rtf",
    "Libra1.rtf", "Libra2.rtf", "Libra3.rtf", "LS.rtf",
    "Scorpio1.rtf", "Sporpio2.rtf", "Sporpio3.rtf", "SS.rtf",
    "Sagettarius1.rtf", "Sagettarius2.rtf", "Sagettarius3.rtf", "SC.rtf",
    "Capricorn1.rtf", "Capricorn2.rtf", "Capricorn3.rtf", "CA.rtf",
    "Aquarius1.rtf", "Aquarius2.rtf", "Aquarius3.rtf", "AP.rtf",
    "Pisces1.rtf", "Pisces2.rtf", "Pisces3.rtf", "PA.rtf"};
// clang-format on

static_assert(KeysAreIndexAndName(content::arcana_meanings, ArcanaName),
              "arcana_meanings.txt: cards out of order or missing");

// card must be 0..21 and is not checked; field 2 of the record holds the meaning, field 1 the
// card's name.
std::string_view ArcanaMeaning(int card) {
  return content::arcana_meanings[static_cast<std::size_t>(card)][2];
}

}  // namespace velmorix::tables
