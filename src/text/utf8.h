// Reading and writing UTF-8 one character at a time.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace velmorix::text {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Decodes the character at text[pos..] (pos < text.size()) and moves pos past it. A
// malformed byte decodes alone, to the replacement character.
char32_t DecodeUtf8(std::string_view text, std::size_t& pos);

void AppendUtf8(std::string& out, char32_t cp);

}  // namespace velmorix::text
