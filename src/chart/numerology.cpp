/*
 * Works out the numerology of a reading. A name is trimmed, upper-cased with its accents folded,
 * and split on spaces. Each word is totalled by letter value and reduced, keeping 11 and 22. The
 * reduced totals are added and StoreNameNumbers splits the sum into a root and a compound. The
 * birth numbers reduce the stored day, month and year the same way. A compound of 0 means there is
 * no two-digit compound.
 */
#include "chart/numerology.h"

#include <cstddef>

#include "chart/parse_birth_details.h"
#include "tables/number_tables.h"
#include "text/ascii.h"
#include "text/utf8.h"

namespace velmorix::chart {

namespace {

char32_t UpperCaseLatin1(char32_t c) {
  // Latin-1 lower-case letters sit 0x20 above their capitals; 0xF7 is the division sign and is
  // kept. 0xFF has no capital in this range and stays as it is.
  if ((c >= U'a' && c <= U'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) {
    return c - 0x20;
  }
  return c;
}

char32_t FoldAccent(char32_t c) {
  // Upper-casing runs first, so lower-case accented vowels fold too. Letters such as 0xC7, 0xD1
  // and 0xD8 stay multi-byte, and WordTotal gives their bytes no value.
  if (c >= 0xC0 && c <= 0xC5)
    return U'A';
  if (c >= 0xC8 && c <= 0xCB)
    return U'E';
  if (c >= 0xCC && c <= 0xCF)
    return U'I';
  if (c >= 0xD2 && c <= 0xD6)
    return U'O';
  if (c >= 0xD9 && c <= 0xDC)
    return U'U';
  if (c == 0xDD)
    return U'Y';
  return c;
}

// The result of summing the word numbers of a name, reduced into root and compound.
void StoreNameNumbers(std::int64_t s, ChartResult& result) {
  // For example, s = 18 gives compound 18 and root 9, and s = 7 gives compound 0 and root 7.
  if (s <= 52) {
    result.NameCompound = static_cast<std::int16_t>(s >= 10 ? s : 0);
    result.NameRoot = static_cast<std::uint8_t>(ReduceTwice(s));
    return;
  }
  // For example, s = 199 gives 19, then 10, so compound 10 and root 1. s = 59 gives 14, then 5, so
  // the compound is DigitSum(59) = 14 and the root is 5.
  const std::int64_t r = ReduceTwice(s);
  if (r >= 10) {
    result.NameCompound = static_cast<std::int16_t>(r);
    result.NameRoot = static_cast<std::uint8_t>(ReduceTwice(r));
  } else {
    const std::int64_t sum = DigitSum(s);
    result.NameCompound = static_cast<std::int16_t>(sum >= 10 ? sum : 0);
    result.NameRoot = static_cast<std::uint8_t>(r);
  }
}

}  // namespace

std::int64_t DigitSum(std::int64_t n) {
  // Any n below 10, a negative one included, is returned unchanged.
  if (n < 10) {
    return n;
  }
  std::int64_t sum = 0;
  for (; n > 0; n /= 10) {
    sum += n % 10;
  }
  return sum;
}

std::int64_t ReduceTwice(std::int64_t n) {
  const std::int64_t r = DigitSum(n);
  return r >= 10 ? DigitSum(r) : r;
}

std::int64_t ReduceKeepingMasters(std::int64_t n) {
  return n == 11 || n == 22 ? n : ReduceTwice(n);
}

std::string UpperCaseAndFold(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    // DecodeUtf8 advances pos past each code point, so the loop ends when the text is used up.
    text::AppendUtf8(out, FoldAccent(UpperCaseLatin1(text::DecodeUtf8(text, pos))));
  }
  return out;
}

std::vector<std::string> SplitNameWords(std::string_view name) {
  const std::string text = UpperCaseAndFold(text::TrimBlanks(name));
  std::vector<std::string> words;
  std::string word;
  for (const char c : text) {
    if (c == ' ' && !word.empty()) {
      words.push_back(std::move(word));
      word.clear();
    } else {
      word += c;
    }
  }
  if (!word.empty()) {
    words.push_back(std::move(word));
  }
  return words;
}

std::int64_t WordTotal(std::string_view word) {
  std::int64_t total = 0;
  for (const char c : word) {
    if (c >= 'A' && c <= 'Z') {
      // LetterValue is indexed 1..26 for A..Z; the lower-case branch serves callers that pass
      // words which were not folded.
      total += tables::LetterValue[static_cast<std::size_t>(c - 'A' + 1)];
    } else if (c >= 'a' && c <= 'z') {
      total += tables::LetterValue[static_cast<std::size_t>(c - 'a' + 1)];
    } else if (c >= '0' && c <= '9') {
      total += c - '0';
    }
  }
  return total;
}

void ComputeNameNumbers(std::string_view name, ChartResult& result) {
  // A blank name returns before anything is cleared, keeping the previous name numbers.
  if (text::TrimBlanks(name).empty()) {
    return;
  }
  const std::vector<std::string> words = SplitNameWords(name);
  result.NameWordTotals.clear();
  std::int64_t reducedSum = 0;
  std::int64_t totalSum = 0;
  for (const std::string& word : words) {
    const std::int64_t total = WordTotal(word);
    result.NameWordTotals.push_back(total);
    // For example, word totals 29 and 22 reduce to 2 and 22, so the sum is 24: compound 24, root
    // 6.
    reducedSum += ReduceKeepingMasters(total);
    totalSum += total;
  }
  result.NameWordCount = static_cast<std::int64_t>(words.size());
  // A one-word name such as JOHN (18 -> 9) keeps its compound this way.
  StoreNameNumbers(reducedSum < 10 ? totalSum : reducedSum, result);
}

std::uint8_t ArcanaOfDay(int day) {
  // Days 1..21 are their own card and 22 is card 0. 28 reduces through 10 to 1 and 29 through 11
  // to 2.
  if (day <= 21) {
    return static_cast<std::uint8_t>(day);
  }
  return static_cast<std::uint8_t>(day == 22 ? 0 : ReduceTwice(day));
}

void ComputeBirthNumbers(ChartResult& result) {
  const int day = result.BirthDay;
  result.BirthNumber = static_cast<std::int16_t>(ReduceTwice(day));
  result.BirthCompound = static_cast<std::int16_t>(day >= 10 ? day : 0);

  // For example, the 29th of month 11 in 1987 gives 2 + 11 + 7 = 20, so root 2 and compound 20.
  const std::int64_t lifePath = ReduceKeepingMasters(day) +
                                ReduceKeepingMasters(result.BirthMonth) +
                                ReduceKeepingMasters(result.BirthYear);
  result.LifePathRoot = static_cast<std::uint8_t>(ReduceTwice(lifePath));
  result.LifePathCompound = static_cast<std::int16_t>(lifePath >= 10 ? lifePath : 0);
  result.ArcanaIndex = ArcanaOfDay(day);
}

}  // namespace velmorix::chart
