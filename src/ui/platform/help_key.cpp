#include "ui/platform/help_key.h"

#include <QKeyEvent>

namespace velmorix::ui {

bool OpenHelpOnF1(const QKeyEvent* event, const HelpOpener& help, const QString& page) {
  if (event->key() != Qt::Key_F1) {
    return false;
  }
  if (help) {
    help(page);
  }
  return true;
}

}  // namespace velmorix::ui
