#include "app/single_instance.h"

#include <QDir>
#include <QStandardPaths>

namespace velmorix::app {

QString InstanceLockPath() {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (folder.isEmpty()) {
    folder = QDir::tempPath();
  }
  return folder + QStringLiteral("/velmorix.lock");
}

bool TakeInstanceLock(QLockFile& lock) {
  // The lock lives as long as the program; its owner's process id tells a stale one apart.
  lock.setStaleLockTime(0);
  return lock.tryLock(0);
}

}  // namespace velmorix::app
