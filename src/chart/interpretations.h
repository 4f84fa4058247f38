// The short explanations behind the main window's results and headings: pure texts from a
// reading and the tables, which the popup windows only show.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velmorix::chart {

// A title and, where there is one, a body.
struct PopupText {
  std::string title;
  std::optional<std::string> body;
  friend bool operator==(const PopupText&, const PopupText&) = default;
};

struct BirthdayText {
  std::string strengths;   // in capitals
  std::string weaknesses;  // in capitals
  std::string meditation;  // with a closing full stop unless it asks a question
  friend bool operator==(const BirthdayText&, const BirthdayText&) = default;
};

// One-line meanings by element (1 Fire .. 4 Water) and modality (1 Cardinal .. 3 Mutable).
std::string_view ElementMeaning(int element);
std::string_view ModalityMeaning(int modality);

// The digits of the whole part of a percentage: 45.9 gives "45".
std::string PercentText(float percent);

// The element (1..4) or modality (1..3) that a caption names in capitals, or 0.
int ElementNamed(std::string_view caption);
int ModalityNamed(std::string_view caption);

PopupText RulingPlanetPopup(int sunSign);
// Nothing for a bar at exactly 0 %.
std::optional<PopupText> ElementBarPopup(int element, float percent);
PopupText PrimaryElementPopup(int element, float percent);
PopupText PrimaryModalityPopup(int modality, float percent);
PopupText SignElementPopup(int element);
PopupText SignModalityPopup(int modality);
PopupText ArcanaPopup(int card);
BirthdayText BirthdayPopup(int day, int month);

// The general notes of the headings; "\n" is a line break.
std::string SunSignNote();
std::string AscendantNote();
std::string ElementsNote();
std::string SunModalitiesNote();
std::string ModalitiesNote();
std::string CautionNote();

}  // namespace velmorix::chart
