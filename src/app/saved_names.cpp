#include "app/saved_names.h"

#include <algorithm>
#include <cmath>

#include "chart/leading_number.h"

namespace velmorix::app {

namespace {

const QString kSection = QStringLiteral("Names");

// The code at a position of a value, or the code of "nothing" when the value is too short;
// kept within the codes a record can have.
int CodeAt(const QByteArray& value, int position, int none, int highest) {
  if (value.size() <= position) {
    return none;
  }
  return std::clamp(static_cast<int>(static_cast<unsigned char>(value[position])), 0, highest);
}

}  // namespace

QByteArray SavedNameValue(const SavedSelection& s) {
  QByteArray value = s.Date + ' ' + s.Time + ' ';
  value += static_cast<char>(s.ZoneOffset + 12);
  value += static_cast<char>(s.LmtCorrection + 3);
  value += static_cast<char>(s.Latitude + 90);
  return value;
}

void SavedNames::Load() {
  entries_.clear();
  for (auto& [key, value] : store_.ReadSection(kSection)) {
    entries_.push_back({key, value});
  }
  count_ = static_cast<int>(entries_.size());
}

QStringList SavedNames::Sort() {
  sorted_.resize(entries_.size());
  for (std::size_t i = 0; i < sorted_.size(); ++i) {
    sorted_[i] = i;
  }
  std::stable_sort(sorted_.begin(), sorted_.end(), [this](std::size_t a, std::size_t b) {
    return entries_[a].name.toUpper() < entries_[b].name.toUpper();
  });
  QStringList names;
  for (const std::size_t i : sorted_) {
    names << entries_[i].name;
  }
  return names;
}

void SavedNames::Choose(int position) {
  if (position < 0 || static_cast<std::size_t>(position) >= sorted_.size()) {
    return;
  }
  const Entry& entry = entries_[sorted_[static_cast<std::size_t>(position)]];
  selection_.Name = entry.name;
  selection_.Date = entry.value.left(10);
  selection_.Time = entry.value.mid(11, 5);
  selection_.ZoneOffset = static_cast<std::int16_t>(CodeAt(entry.value, 17, 12, 24) - 12);
  selection_.LmtCorrection = static_cast<std::int16_t>(CodeAt(entry.value, 18, 3, 6) - 3);
  selection_.Latitude = static_cast<std::int16_t>(CodeAt(entry.value, 19, 90, 180) - 90);
}

void SavedNames::Store() {
  if (selection_.Name.isEmpty()) {
    return;
  }
  store_.Write(kSection, selection_.Name, SavedNameValue(selection_));
  ++count_;
}

bool SavedNames::SaveCurrent(const PersonInputs& p) {
  if (p.name.isEmpty() || !p.inputsValid) {
    return false;
  }
  selection_.Name = p.name;
  const int day = static_cast<int>(std::nearbyint(chart::LeadingNumber(p.dayText.toStdString())));
  selection_.Date = QStringLiteral("%1/%2/%3")
                        .arg(day, 2, 10, QLatin1Char('0'))
                        .arg(p.monthIndex, 2, 10, QLatin1Char('0'))
                        .arg(p.yearText)
                        .toLatin1();
  selection_.Time = p.timeText.size() > 5
                        ? QByteArray(5, ' ')
                        : p.timeText.rightJustified(5, QLatin1Char(' ')).toLatin1();
  selection_.Latitude =
      static_cast<std::int16_t>(std::clamp(std::nearbyint(p.latitude), -90.0, 90.0));
  selection_.ZoneOffset = static_cast<std::int16_t>(p.zoneOffset);
  selection_.LmtCorrection = static_cast<std::int16_t>(p.lmtCorrection);
  Store();
  return true;
}

void SavedNames::DeleteSelection() {
  store_.Remove(kSection, selection_.Name);
  Load();
}

PersonFields SavedNames::SelectionFields() const {
  PersonFields f;
  f.name = selection_.Name;
  const QString date = QString::fromLatin1(selection_.Date);
  f.day = date.left(2);
  f.month = static_cast<int>(std::nearbyint(chart::LeadingNumber(date.mid(3, 2).toStdString())));
  f.year = date.size() >= 4 ? date.right(4) : QString();
  f.time = QString::fromLatin1(selection_.Time).remove(QLatin1Char(' '));
  f.latitude = selection_.Latitude;
  f.zoneOffset = selection_.ZoneOffset;
  f.lmtCorrection = selection_.LmtCorrection;
  return f;
}

}  // namespace velmorix::app
