// Where the interpretation documents and help pages lie.
#pragma once

#include <QString>

namespace velmorix::ui {

// richtext::DocumentFolderOf, in the toolkit's file names.
QString DocumentFolderOf(const QString& programFolder, const QString& builtIn);

// The document folder of this program.
QString DocumentFolder();

}  // namespace velmorix::ui
