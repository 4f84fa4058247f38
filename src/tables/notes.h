// Short fixed texts: the definitions of the Sun sign and the ascendant, and the credits.
#pragma once

#include <array>
#include <string_view>

namespace velmorix::tables {

// Three sentences on what the Sun sign is.
std::string_view SunSignDefinition();
// Two sentences on what the ascendant is.
std::string_view AscendantDefinition();
// The two lines of the credits window: where the birthday texts and the interpretations
// come from.
std::array<std::string_view, 2> CreditsLines();

}  // namespace velmorix::tables
