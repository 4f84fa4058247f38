/*
 * Serves the paragraphs for how strongly a modality or an element shows, from the compiled-in
 * level_paragraphs table. The table holds three rows per modality first, then four rows per
 * element. A static_assert checks each row's name and level against that order, so the getters
 * work out a row from the numbers alone.
 */
#include "tables/level_texts.h"

#include <array>
#include <cstddef>

#include "tables/content_keys.h"
#include "tables/sign_tables.h"
#include "velmorix/content/level_paragraphs.h"

namespace velmorix::tables {

namespace {

constexpr std::array<std::string_view, 3> kModalityLevels = {"60", "44", "30"};
constexpr std::array<std::string_view, 4> kElementLevels = {"50", "30", "12", "0"};
// 3 * 3 = 9 rows come first, so the element rows start here; ElementParagraph(3, 2) reads row 9 +
// 2 * 4 + 2 = 19, the 12 % band of Air.
constexpr std::size_t kFirstElementRow = 3 * kModalityBands;

constexpr bool LevelRowsInOrder() {
  const auto& rows = content::level_paragraphs;
  if (rows.size() != kFirstElementRow + 4 * kElementBands) {
    return false;
  }
  for (std::size_t m = 1; m <= 3; ++m) {
    for (std::size_t b = 0; b < kModalityBands; ++b) {
      const auto& row = rows[(m - 1) * kModalityBands + b];
      if (row[0] != ModalityName[m] || row[1] != kModalityLevels[b]) {
        return false;
      }
    }
  }
  for (std::size_t e = 1; e <= 4; ++e) {
    for (std::size_t b = 0; b < kElementBands; ++b) {
      const auto& row = rows[kFirstElementRow + (e - 1) * kElementBands + b];
      if (row[0] != ElementName[e] || row[1] != kElementLevels[b]) {
        return false;
      }
    }
  }
  return true;
}
static_assert(LevelRowsInOrder(), "level_paragraphs.txt: rows out of order or missing");

}  // namespace

// modality 1..3 and band 0..kModalityBands - 1 are not checked; ModalityParagraph(2, 1) reads row
// 3 + 1 = 4, and field 2 holds the paragraph.
std::string_view ModalityParagraph(int modality, int band) {
  return content::level_paragraphs[static_cast<std::size_t>((modality - 1) * kModalityBands + band)]
                                  [2];
}

std::string_view ElementParagraph(int element, int band) {
  return content::level_paragraphs[kFirstElementRow + static_cast<std::size_t>(
                                                          (element - 1) * kElementBands + band)][2];
}

}  // namespace velmorix::tables
