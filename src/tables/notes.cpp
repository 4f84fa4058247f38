/*
 * Serves the short fixed texts from the compiled-in notes table, each row a name and a text; Row
 * gives each text's row, and the static_assert checks that the four names stand in that order.
 */
#include "tables/notes.h"

#include "velmorix/content/notes.h"

namespace velmorix::tables {

namespace {
// Rows in table order; a new text needs an entry here and a matching check in RowsInOrder.
enum Row : std::size_t { kSunSign, kAscendant, kCreditsOwnWork, kCreditsWorldMap };

constexpr bool RowsInOrder() {
  const auto& n = content::notes;
  return n.size() == 4 && n[kSunSign][0] == "SunSignDefinition" &&
         n[kAscendant][0] == "AscendantDefinition" && n[kCreditsOwnWork][0] == "CreditsOwnWork" &&
         n[kCreditsWorldMap][0] == "CreditsWorldMap";
}
static_assert(RowsInOrder(), "notes.txt: texts out of order or missing");
}  // namespace

std::string_view SunSignDefinition() {
  return content::notes[kSunSign][1];
}
std::string_view AscendantDefinition() {
  return content::notes[kAscendant][1];
}

std::array<std::string_view, 2> CreditsLines() {
  return {content::notes[kCreditsOwnWork][1], content::notes[kCreditsWorldMap][1]};
}

}  // namespace velmorix::tables
