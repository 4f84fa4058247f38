// Writing text into RTF so that it shows exactly as it is.
#pragma once

#include <string>
#include <string_view>

namespace velmorix::richtext {

// UTF-8 text as RTF text: backslash and braces escaped, characters beyond ASCII written
// as \uN? escapes (pairs of them beyond the basic plane). Line breaks are kept as they are.
std::string EscapeRtf(std::string_view utf8);

}  // namespace velmorix::richtext
