// Where the interpretation documents and help pages lie.
#pragma once

#include <QString>

namespace velmorix::ui {

// The first folder that holds the documents of: the program's own folder (the build tree),
// <program folder>/../share/velmorix (an install under any prefix, or an unpacked
// package), and the data folder built in, <prefix>/share/velmorix. The last when none does.
QString DocumentFolderOf(const QString& programFolder, const QString& builtIn);

// The document folder of this program.
QString DocumentFolder();

}  // namespace velmorix::ui
