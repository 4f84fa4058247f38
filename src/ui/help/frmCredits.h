// The credits window shown after the About box.
#pragma once

#include <QDialog>

namespace velmorix::ui {

class frmCredits : public QDialog {
  Q_OBJECT
 public:
  explicit frmCredits(QWidget* owner);
};

}  // namespace velmorix::ui
