// Opening a window's help page, from its Help button or the F1 key.
#pragma once

#include <QString>
#include <functional>

class QKeyEvent;

namespace velmorix::ui {

// Opens a help page by its file name; empty where no help is wired.
using HelpOpener = std::function<void(const QString& page)>;

// Opens the page when the key is F1; true when it was.
bool OpenHelpOnF1(const QKeyEvent* event, const HelpOpener& help, const QString& page);

}  // namespace velmorix::ui
