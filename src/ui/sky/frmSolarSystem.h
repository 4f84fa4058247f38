// A drawing of the solar system at the birth moment: nine rings (not to scale) round the
// Sun, each planet at its orbital angle, and the Moon beside the Earth on request.
#pragma once

#include <QDialog>
#include <QWidget>
#include <array>
#include <functional>

#include "astronomy/date_time.h"
#include "chart/sky_layout.h"
#include "ui/platform/help_key.h"

class QCheckBox;
class QLabel;
class QGroupBox;
class QPushButton;

namespace velmorix::ui {

// The drawing area: rings painted, bodies as pictures lying on it.
class SolarSystemPicture : public QWidget {
  Q_OBJECT
 public:
  explicit SolarSystemPicture(QWidget* parent);
  void SetLayout(const chart::SolarSystemLayout& layout, bool whiteBackground);
  const chart::SolarSystemLayout& Layout() const { return layout_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  chart::SolarSystemLayout layout_;
  bool white_ = false;
};

class frmSolarSystem : public QDialog {
  Q_OBJECT
 public:
  frmSolarSystem(const astronomy::DateTime& universalTime, HelpOpener help, QWidget* owner);

  const std::array<float, 10>& Angles() const { return angles_; }
  SolarSystemPicture* Picture1;
  std::array<QLabel*, 11> Image1{};

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Redraw();

  std::array<float, 10> angles_;
  HelpOpener help_;
  QCheckBox* Check1;
  QCheckBox* Check2;
  QGroupBox* Frame1;
  QPushButton* Command2;
};

}  // namespace velmorix::ui
