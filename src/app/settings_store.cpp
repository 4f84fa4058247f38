#include "app/settings_store.h"

#include <QSettings>
#include <QUrl>

namespace velmorix::app {

namespace {
// Letters and digits stay readable; everything else is percent-encoded, so that no
// character of a name can act as a group separator or an escape of the store's format.
QString EncodeKey(const QString& key) {
  return QString::fromLatin1(QUrl::toPercentEncoding(key));
}
QString DecodeKey(const QString& key) {
  return QUrl::fromPercentEncoding(key.toLatin1());
}
}  // namespace

QSettingsStore::QSettingsStore()
    : settings_(new QSettings(QSettings::NativeFormat, QSettings::UserScope,
                              QStringLiteral("Velmora"), QStringLiteral("Velmora"))) {}

QSettingsStore::QSettingsStore(const QString& fileName)
    : settings_(new QSettings(fileName, QSettings::IniFormat)) {}

QSettingsStore::~QSettingsStore() {
  delete settings_;
}

std::vector<std::pair<QString, QByteArray>> QSettingsStore::ReadSection(const QString& section) {
  std::vector<std::pair<QString, QByteArray>> pairs;
  settings_->beginGroup(section);
  for (const QString& key : settings_->childKeys()) {
    pairs.emplace_back(DecodeKey(key), settings_->value(key).toByteArray());
  }
  settings_->endGroup();
  return pairs;
}

void QSettingsStore::Write(const QString& section, const QString& key, const QByteArray& value) {
  settings_->setValue(section + QLatin1Char('/') + EncodeKey(key), value);
  settings_->sync();
}

void QSettingsStore::Remove(const QString& section, const QString& key) {
  settings_->remove(section + QLatin1Char('/') + EncodeKey(key));
  settings_->sync();
}

}  // namespace velmorix::app
