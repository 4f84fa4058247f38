// The per-user settings store: sections of named text values, behind a seam so that tests
// keep them in memory.
#pragma once

#include <QByteArray>
#include <QString>
#include <utility>
#include <vector>

class QSettings;

namespace velmorix::app {

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  // Every pair of the section, in the store's own order.
  virtual std::vector<std::pair<QString, QByteArray>> ReadSection(const QString& section) = 0;
  virtual void Write(const QString& section, const QString& key, const QByteArray& value) = 0;
  virtual void Remove(const QString& section, const QString& key) = 0;
};

// QSettings in the native format of the desktop. Keys are encoded, so any name a person can
// type (slashes, equals signs, brackets, blanks at either end, any script) comes back
// exactly; values are kept as bytes, every code 0-255 unchanged. Each change is written to
// disk at once.
class QSettingsStore : public SettingsStore {
 public:
  // The user's store of the application "Velmora".
  QSettingsStore();
  // A store in the given file, for tests.
  explicit QSettingsStore(const QString& fileName);
  ~QSettingsStore() override;

  std::vector<std::pair<QString, QByteArray>> ReadSection(const QString& section) override;
  void Write(const QString& section, const QString& key, const QByteArray& value) override;
  void Remove(const QString& section, const QString& key) override;

 private:
  QSettings* settings_;
};

}  // namespace velmorix::app
