// The people saved with their birth details: each under their name, in a fixed
// 20-character value (date, time, zone, correction and latitude codes).
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "app/settings_store.h"

namespace velmorix::app {

inline constexpr int kMaxSavedNames = 9000;

// The record between the main window, the store and the picker.
struct SavedSelection {
  QString Name;
  QByteArray Date;  // "DD/MM/YYYY"
  QByteArray Time;  // five characters, right-aligned; five spaces without a time
  std::int16_t ZoneOffset = 0;
  std::int16_t LmtCorrection = 0;
  std::int16_t Latitude = 0;
};

// What the main window holds when "Save" is pressed.
struct PersonInputs {
  QString name, dayText, yearText, timeText;
  int monthIndex = 0;
  double latitude = 0.0;
  int zoneOffset = 0, lmtCorrection = 0;
  bool inputsValid = false;
};

// What "Select" puts back into the main window.
struct PersonFields {
  QString name, day, year, time;
  int month = 0;
  int latitude = 0, zoneOffset = 0, lmtCorrection = 0;
};

// The 20-character value of a record.
QByteArray SavedNameValue(const SavedSelection& selection);

class SavedNames {
 public:
  explicit SavedNames(SettingsStore& store) : store_(store) {}

  // Reads every pair of the section "Names"; a value not in the layout is still listed.
  void Load();
  // The names ordered by their capitals, equal ones in load order.
  QStringList Sort();
  // The list's entry at position p (of the last Sort) becomes the selection.
  void Choose(int position);
  // The selection, written under its name and counted; nothing without a name.
  void Store();
  // Takes the person from the window and stores them. An empty name or invalid details
  // store nothing: writing the last selection again could bring back a deleted person.
  bool SaveCurrent(const PersonInputs& person);
  // Removes the selection's name from the store and loads again.
  void DeleteSelection();

  int Count() const { return count_; }
  bool SaveAllowed() const { return count_ < kMaxSavedNames; }
  const SavedSelection& Selection() const { return selection_; }
  PersonFields SelectionFields() const;

 private:
  struct Entry {
    QString name;
    QByteArray value;
  };
  SettingsStore& store_;
  std::vector<Entry> entries_;       // in load order
  std::vector<std::size_t> sorted_;  // positions of the list into entries_
  int count_ = 0;
  SavedSelection selection_;
};

}  // namespace velmorix::app
