#include "app/settings_store.h"

namespace velmorix::app {

QSettingsStore::QSettingsStore()
    : fileName_(QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Velmora"),
                          QStringLiteral("Velmora"))
                    .fileName()),
      format_(QSettings::NativeFormat) {}

QSettingsStore::QSettingsStore(const QString& fileName)
    : fileName_(fileName), format_(QSettings::IniFormat) {}

// Each operation opens the file afresh: a QSettings object keeps the first error it met
// for ever, so one failed write would make every later one look failed too.

std::vector<std::pair<QString, QByteArray>> QSettingsStore::ReadSection(const QString& section) {
  QSettings settings(fileName_, format_);
  std::vector<std::pair<QString, QByteArray>> pairs;
  settings.beginGroup(section);
  for (const QString& key : settings.childKeys()) {
    if (!key.isEmpty()) {
      pairs.emplace_back(key, settings.value(key).toByteArray());
    }
  }
  return pairs;
}

bool QSettingsStore::Write(const QString& section, const QString& key, const QByteArray& value) {
  return Change(section, key, &value);
}

bool QSettingsStore::Remove(const QString& section, const QString& key) {
  return Change(section, key, nullptr);
}

bool QSettingsStore::Change(const QString& section, const QString& key, const QByteArray* value) {
  if (key.isEmpty()) {
    return false;  // the path of the whole section: removing it would remove every key
  }
  QSettings settings(fileName_, format_);
  if (settings.status() == QSettings::AccessError) {
    return false;  // a file that cannot be read is not written over
  }
  const QString path = section + QLatin1Char('/') + key;
  const bool existed = settings.contains(path);
  const QVariant before = settings.value(path);
  if (value != nullptr) {
    settings.setValue(path, *value);
  } else {
    settings.remove(path);
  }
  settings.sync();
  if (settings.status() != QSettings::AccessError) {
    return true;  // a format error is the reading of a damaged line, not a failed write
  }
  // The change stays pending in the toolkit's cache of the file, shared by every
  // QSettings of that file; undo it, so that what is read is what the disk holds.
  if (existed) {
    settings.setValue(path, before);
  } else {
    settings.remove(path);
  }
  return false;
}

}  // namespace velmorix::app
