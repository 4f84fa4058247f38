/*
 * Picks the document folder by looking for ARIES.rtf in the program's folder, then in its
 * ../share/velmorix, and falls back to the folder built in.
 */
#include "ui/platform/document_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace velmorix::ui {

QString DocumentFolderOf(const QString& programFolder, const QString& builtIn) {
  for (const QString& folder :
       {programFolder, QDir::cleanPath(programFolder + QStringLiteral("/../share/velmorix"))}) {
    // One document stands for the whole set; the built-in folder is returned without being
    // checked.
    if (QFileInfo::exists(folder + QStringLiteral("/ARIES.rtf"))) {
      return folder;
    }
  }
  return builtIn;
}

QString DocumentFolder() {
  return DocumentFolderOf(QCoreApplication::applicationDirPath(),
                          QStringLiteral(VELMORIX_INSTALLED_DATA_DIR));
}

}  // namespace velmorix::ui
