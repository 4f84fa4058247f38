#include "places/place_index.h"

#include <QString>
#include <algorithm>

namespace velmorix::places {

std::u16string FoldForSearch(std::string_view text) {
  const QString decomposed = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))
                                 .normalized(QString::NormalizationForm_KD)
                                 .toCaseFolded();
  std::u16string folded;
  folded.reserve(static_cast<std::size_t>(decomposed.size()));
  bool gap = false;
  for (const QChar c : decomposed) {
    if (c.category() == QChar::Mark_NonSpacing) {
      continue;  // the accents that decomposition split off
    }
    if (c.isLetterOrNumber()) {
      if (gap && !folded.empty()) {
        folded.push_back(u' ');
      }
      gap = false;
      folded.push_back(c.unicode());
    } else if (c.isSpace() || c == u'-' || c == u'/') {
      gap = true;  // words stay apart; other marks ("St. John's") join their word
    }
  }
  return folded;
}

namespace {

bool StartsWith(const std::u16string& text, const std::u16string& start) {
  return text.compare(0, start.size(), start) == 0;
}

// Some word of the text, not the first, starts with start.
bool AWordStartsWith(const std::u16string& text, const std::u16string& start) {
  for (std::size_t space = text.find(u' '); space != std::u16string::npos;
       space = text.find(u' ', space + 1)) {
    if (text.compare(space + 1, start.size(), start) == 0) {
      return true;
    }
  }
  return false;
}

}  // namespace

PlaceIndex::PlaceIndex(std::vector<Place> places) {
  std::stable_sort(places.begin(), places.end(),
                   [](const Place& a, const Place& b) { return a.population > b.population; });
  entries_.reserve(places.size());
  for (Place& place : places) {
    Entry entry;
    entry.name = FoldForSearch(place.name);
    entry.region = FoldForSearch(place.region);
    entry.country = FoldForSearch(place.country);
    entry.countryCode = FoldForSearch(place.countryCode);
    entry.place = std::move(place);
    entries_.push_back(std::move(entry));
  }
}

std::vector<Place> PlaceIndex::Find(std::string_view text, std::size_t limit) const {
  const std::size_t comma = text.find(',');
  const std::u16string name = FoldForSearch(text.substr(0, comma));
  const std::u16string where =
      comma == std::string_view::npos ? std::u16string() : FoldForSearch(text.substr(comma + 1));
  std::vector<Place> whole;
  std::vector<Place> word;
  if (name.empty() || limit == 0) {
    return whole;
  }
  for (const Entry& entry : entries_) {
    if (!where.empty() && entry.countryCode != where && !StartsWith(entry.country, where) &&
        !StartsWith(entry.region, where)) {
      continue;
    }
    if (StartsWith(entry.name, name)) {
      whole.push_back(entry.place);
      if (whole.size() == limit) {
        break;
      }
    } else if (word.size() < limit && AWordStartsWith(entry.name, name)) {
      word.push_back(entry.place);
    }
  }
  for (Place& place : word) {
    if (whole.size() == limit) {
      break;
    }
    whole.push_back(std::move(place));
  }
  return whole;
}

}  // namespace velmorix::places
