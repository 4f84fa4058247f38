#include "ui/platform/document_folder.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace velmorix::ui {

QString DocumentFolder() {
  const QString own = QCoreApplication::applicationDirPath();
  if (QFileInfo::exists(own + QStringLiteral("/ARIES.rtf"))) {
    return own;
  }
  return QStringLiteral(VELMORIX_INSTALLED_DATA_DIR);
}

}  // namespace velmorix::ui
