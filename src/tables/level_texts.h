// The paragraphs that describe how strongly a modality or an element shows in a chart,
// one per band of its percentage.
#pragma once

#include <string_view>

namespace velmorix::tables {

// Bands of a modality: 0 for 60 % and more, 1 for 44 %, 2 for 30 %.
inline constexpr int kModalityBands = 3;
// Bands of an element: 0 for 50 % and more, 1 for 30 %, 2 for 12 %, 3 below 12 %.
inline constexpr int kElementBands = 4;

// modality 1 Cardinal, 2 Fixed, 3 Mutable; element 1 Fire, 2 Earth, 3 Air, 4 Water.
std::string_view ModalityParagraph(int modality, int band);
std::string_view ElementParagraph(int element, int band);

}  // namespace velmorix::tables
