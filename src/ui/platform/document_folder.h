// Where the interpretation documents and help pages lie.
#pragma once

#include <QString>

namespace velmorix::ui {

// The program's own folder when it holds the documents (as in the build tree), otherwise
// the installed data folder, <prefix>/share/velmorix.
QString DocumentFolder();

}  // namespace velmorix::ui
