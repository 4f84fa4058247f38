/*
 * Builds the titles and bodies of the popups from the name and text tables and from the balance
 * paragraph pickers. Captions are table names put through ToUpperAscii. ElementNamed and
 * ModalityNamed reverse a caption by regenerating each caption and comparing, so they match
 * exactly what the popups show. The arrays here and the name tables are indexed from 1, with slot
 * 0 left empty.
 */
#include "chart/interpretations.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "chart/balance.h"
#include "tables/birthday_tables.h"
#include "tables/notes.h"
#include "tables/number_tables.h"
#include "tables/sign_tables.h"
#include "text/ascii.h"

namespace velmorix::chart {

namespace {

// Slot 0 is empty so an element 1..4 indexes directly; any other index falls outside the array.
constexpr std::array<std::string_view, 5> kElementMeaning = {
    "",
    "Fire indicates forward-looking enthusiasm and energy.",
    "Earth indicates physicality, sensuality, stability and security.",
    "Air indicates mentality, social values and communication.",
    "Water indicates emotion, sensitivity and empathy.",
};

// Indexed by modality 1..3 in the same way.
constexpr std::array<std::string_view, 4> kModalityMeaning = {
    "",
    "The Cardinal modality indicates energy and dynamism and the ability to set and reach goals.",
    "The Fixed modality indicates the maintenance of stability, and staying power.",
    "The Mutable modality indicates the capacity to be adaptable, and gives a degree of "
    "restlessness combined with interest in detail and organisation.",
};

std::string ElementCaption(int element) {
  return text::ToUpperAscii(tables::ElementName[static_cast<std::size_t>(element)]);
}

std::string ModalityCaption(int modality) {
  return text::ToUpperAscii(tables::ModalityName[static_cast<std::size_t>(modality)]);
}

// The three modality lines; the Sun sign's heading says "gives staying power".
std::string ModalityLines(std::string_view fixedLine) {
  return "CARDINAL indicates energy and dynamism and the ability to set and reach goals.\n" +
         std::string(fixedLine) +
         "\nMUTABLE indicates the capacity to be adaptable, and gives a degree of restlessness "
         "combined with interest in detail and organisation.";
}

}  // namespace

std::string_view ElementMeaning(int element) {
  return kElementMeaning[static_cast<std::size_t>(element)];
}

std::string_view ModalityMeaning(int modality) {
  return kModalityMeaning[static_cast<std::size_t>(modality)];
}

// abs comes before floor, so -45.9 also gives "45", unlike PercentTooltip, which keeps the sign.
std::string PercentText(float percent) {
  return std::to_string(static_cast<long long>(std::floor(std::abs(percent))));
}

// The match is exact and case-sensitive against ElementCaption, which is rebuilt on each pass;
// anything else gives 0.
int ElementNamed(std::string_view caption) {
  for (int e = 1; e <= 4; ++e) {
    if (caption == ElementCaption(e)) {
      return e;
    }
  }
  return 0;
}

int ModalityNamed(std::string_view caption) {
  for (int m = 1; m <= 3; ++m) {
    if (caption == ModalityCaption(m)) {
      return m;
    }
  }
  return 0;
}

PopupText RulingPlanetPopup(int sunSign) {
  const auto s = static_cast<std::size_t>(sunSign);
  // The ruler's name, upper-cased, titles the ruler paragraph of the same sign.
  return {text::ToUpperAscii(tables::SignRuler[s]), std::string(tables::SignRulerText(sunSign))};
}

std::optional<PopupText> ElementBarPopup(int element, float percent) {
  // Only an exact 0 is skipped; any other value, even below 12, gets the level-3 paragraph.
  if (percent == 0.0F) {
    return std::nullopt;
  }
  return PopupText{ElementCaption(element), std::string(PickElementText(element, percent))};
}

PopupText PrimaryElementPopup(int element, float percent) {
  // For example, element 1 at 45.9 % gets its caption with " (45%)" and the level-1 paragraph.
  return {ElementCaption(element) + " (" + PercentText(percent) + "%)",
          std::string(PickElementText(element, percent))};
}

PopupText PrimaryModalityPopup(int modality, float percent) {
  // The body stays empty when PickModalityText gives nothing, that is below 30 %.
  PopupText popup{ModalityCaption(modality) + " (" + PercentText(percent) + "%)", std::nullopt};
  const std::string_view body = PickModalityText(modality, percent);
  if (!body.empty()) {
    popup.body = std::string(body);
  }
  return popup;
}

PopupText SignElementPopup(int element) {
  return {ElementCaption(element), std::string(ElementMeaning(element))};
}

PopupText SignModalityPopup(int modality) {
  // The title is the caption framed as "THE ... MODALITY".
  return {"THE " + ModalityCaption(modality) + " MODALITY", std::string(ModalityMeaning(modality))};
}

PopupText ArcanaPopup(int card) {
  // Card 0 is a valid index: ArcanaOfDay gives it for day 22.
  return {std::string(tables::ArcanaName[static_cast<std::size_t>(card)]),
          std::string(tables::ArcanaMeaning(card))};
}

BirthdayText BirthdayPopup(int day, int month) {
  std::string meditation(tables::DayMeditation(day, month));
  // A meditation ending in a question mark is left as it is; every other one, an empty one
  // included, gets a full stop.
  if (!meditation.ends_with('?')) {
    meditation += '.';
  }
  // Strengths and weaknesses are upper-cased; the meditation keeps its case.
  return {text::ToUpperAscii(tables::DayStrengths(day, month)),
          text::ToUpperAscii(tables::DayWeaknesses(day, month)), meditation};
}

std::string SunSignNote() {
  std::string note(tables::SunSignDefinition());
  // The remark follows the table definition after a blank line.
  note.append(
      "\n\nThe Sun Sign should, at the very least, be taken into consideration along with the "
      "Rising (Ascendant) Sign.");
  return note;
}

std::string AscendantNote() {
  std::string note(tables::AscendantDefinition());
  note.append(
      "\n\nThe Ascendant is in many ways just as important, if not more important, than the "
      "Sun Sign.");
  return note;
}

std::string ElementsNote() {
  // The lines run Fire, Air, Earth, Water, not in the 1..4 element numbering.
  return "FIRE indicates forward-looking enthusiasm and energy.\n\n"
         "AIR indicates mentality, social values and communication.\n\n"
         "EARTH indicates physicality, sensuality, stability and security.\n\n"
         "  WATER indicates emotion, sensitivity and empathy.";
}

std::string SunModalitiesNote() {
  return ModalityLines("FIXED indicates the maintenance of stability, and gives staying power.");
}

std::string ModalitiesNote() {
  return ModalityLines("FIXED indicates the maintenance of stability, and staying power.");
}

std::string CautionNote() {
  return "These are the months in which one should be cautious of illness and injury.\n\n"
         "Achieving a state of serenity during this time will help to avert difficulties.";
}

}  // namespace velmorix::chart
