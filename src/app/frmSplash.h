// The start-up window shown while the main window loads.
#pragma once

#include <QDialog>

namespace velmorix::app {

class frmSplash : public QDialog {
  Q_OBJECT
 public:
  explicit frmSplash(QWidget* parent = nullptr);
};

}  // namespace velmorix::app
