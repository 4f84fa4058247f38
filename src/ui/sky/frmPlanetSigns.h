// The signs of the Moon, the planets and the lunar nodes at the birth moment.
#pragma once

#include <QDialog>
#include <functional>

#include "chart/records.h"
#include "ui/platform/help_key.h"

namespace velmorix::ui {

class frmPlanetSigns : public QDialog {
  Q_OBJECT
 public:
  frmPlanetSigns(const chart::ChartResult& result, HelpOpener help, QWidget* owner);

 private:
  const chart::ChartResult& result_;
  HelpOpener help_;
};

}  // namespace velmorix::ui
