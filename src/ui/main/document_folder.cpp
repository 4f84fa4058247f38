#include "ui/main/document_folder.h"

#include <QCoreApplication>
#include <QFile>

#include "richtext/summary_file.h"

namespace velmorix::ui {

namespace {

std::string SystemName(const QString& path) {
  return QFile::encodeName(path).toStdString();
}

QString ToolkitName(const std::string& path) {
  return QFile::decodeName(QByteArray::fromStdString(path));
}

}  // namespace

QString DocumentFolderOf(const QString& programFolder, const QString& builtIn) {
  return ToolkitName(richtext::DocumentFolderOf(SystemName(programFolder), SystemName(builtIn)));
}

QString DocumentFolder() {
  return ToolkitName(
      richtext::DocumentFolderOf(SystemName(QCoreApplication::applicationDirPath())));
}

}  // namespace velmorix::ui
