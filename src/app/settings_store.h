// The per-user settings store: sections of keyed text values, behind a seam so that tests
// keep them in memory or make them fail.
#pragma once

#include <QByteArray>
#include <QSettings>
#include <QString>
#include <utility>
#include <vector>

namespace velmorix::app {

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  // Every pair of the section that can be addressed by its key, in the store's own order,
  // each key as the store holds it.
  virtual std::vector<std::pair<QString, QByteArray>> ReadSection(const QString& section) = 0;
  // Each change reaches the disk at once; false when it did not, and the store then holds
  // what it held before.
  [[nodiscard]] virtual bool Write(const QString& section, const QString& key,
                                   const QByteArray& value) = 0;
  [[nodiscard]] virtual bool Remove(const QString& section, const QString& key) = 0;
};

// QSettings in the native format of the desktop. Values are kept as bytes, every code
// 0-255 unchanged. An empty key, which the format cannot address on its own, is neither
// read nor written.
class QSettingsStore : public SettingsStore {
 public:
  // The user's store of the application "Velmora".
  QSettingsStore();
  // A store in the given file, for tests.
  explicit QSettingsStore(const QString& fileName);

  std::vector<std::pair<QString, QByteArray>> ReadSection(const QString& section) override;
  bool Write(const QString& section, const QString& key, const QByteArray& value) override;
  bool Remove(const QString& section, const QString& key) override;

 private:
  // Sets or removes one key and writes the file; on failure puts back what was there.
  bool Change(const QString& section, const QString& key, const QByteArray* value);

  QString fileName_;
  QSettings::Format format_;
};

}  // namespace velmorix::app
