#include "richtext/rtf_escape.h"

#include <cstdint>

#include "text/utf8.h"

namespace velmorix::richtext {

namespace {
void AppendUnicodeEscape(std::string& out, std::uint32_t unit) {
  // RTF writes the UTF-16 unit as a signed 16-bit number.
  const int value = unit > 0x7FFF ? static_cast<int>(unit) - 0x10000 : static_cast<int>(unit);
  out += "\\u" + std::to_string(value) + "?";
}
}  // namespace

std::string EscapeRtf(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t pos = 0; pos < utf8.size();) {
    const char32_t c = text::DecodeUtf8(utf8, pos);
    if (c == U'\\' || c == U'{' || c == U'}') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x10000) {
      AppendUnicodeEscape(out, c);
    } else {
      const std::uint32_t v = c - 0x10000;
      AppendUnicodeEscape(out, 0xD800 + (v >> 10));
      AppendUnicodeEscape(out, 0xDC00 + (v & 0x3FF));
    }
  }
  return out;
}

}  // namespace velmorix::richtext
