// Small checks on the forms of the program's texts, shared by the content tests.
#pragma once

#include <string_view>

namespace velmorix::tests {

// Full stops, exclamation and question marks that end the text or precede a blank.
inline int SentenceCount(std::string_view text) {
  int count = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if ((c == '.' || c == '!' || c == '?') && (i + 1 == text.size() || text[i + 1] == ' ')) {
      ++count;
    }
  }
  return count;
}

inline bool IsPrintableAscii(std::string_view text) {
  for (const char c : text) {
    if (c < 0x20 || c > 0x7E) {
      return false;
    }
  }
  return true;
}

}  // namespace velmorix::tests
