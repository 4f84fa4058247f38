// Compile-time checks that a compiled-in content table lists its records under the keys
// the program indexes it by.
#pragma once

#include <cstddef>
#include <string_view>

namespace velmorix::tables {

constexpr bool IsDecimalKey(std::string_view key, std::size_t value) {
  std::size_t parsed = 0;
  for (const char c : key) {
    if (c < '0' || c > '9') {
      return false;
    }
    parsed = parsed * 10 + static_cast<std::size_t>(c - '0');
  }
  return !key.empty() && parsed == value;
}

// Record i has the key i in field 0 and, where names are given, names[i] in field 1.
template <typename Table, typename Names>
constexpr bool KeysAreIndexAndName(const Table& table, const Names& names) {
  if (table.size() != names.size()) {
    return false;
  }
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (!IsDecimalKey(table[i][0], i) || table[i][1] != names[i]) {
      return false;
    }
  }
  return true;
}

}  // namespace velmorix::tables
