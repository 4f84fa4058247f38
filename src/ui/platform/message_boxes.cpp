/*
 * Shows a modal box with an OK button alone, giving it the desktop icon that matches the
 * MessageBoxes icon; exec blocks until the box closes.
 */
#include "ui/platform/message_boxes.h"

#include <QMessageBox>

namespace velmorix::ui {

void QtMessageBoxes::Show(QWidget* owner, const QString& text, Icon icon, const QString& title) {
  QMessageBox box(owner);
  box.setWindowTitle(title);
  box.setText(text);
  box.setStandardButtons(QMessageBox::Ok);
  // Exclamation maps to the desktop's warning icon.
  switch (icon) {
    case Icon::Exclamation:
      box.setIcon(QMessageBox::Warning);
      break;
    case Icon::Critical:
      box.setIcon(QMessageBox::Critical);
      break;
    case Icon::Information:
      box.setIcon(QMessageBox::Information);
      break;
    case Icon::None:
      box.setIcon(QMessageBox::NoIcon);
      break;
  }
  box.exec();
}

}  // namespace velmorix::ui
