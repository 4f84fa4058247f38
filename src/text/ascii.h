// Plain ASCII text as the tables and the boxes hold it: upper-casing and trimming.
#pragma once

#include <string>
#include <string_view>

namespace velmorix::text {

// ASCII letters in capitals: the tables' texts as the windows show them.
std::string ToUpperAscii(std::string_view text);

// Text with spaces trimmed from both ends.
std::string_view TrimBlanks(std::string_view text);

}  // namespace velmorix::text
