// The latitude picker: the height of the pointer over a world map gives the latitude.
#pragma once

#include <QDialog>
#include <QLabel>
#include <functional>
#include <optional>

namespace velmorix::ui {

// The map with the guide line (pointer moving) or the band (button held) drawn inverted
// over it; repainting from the map restores it exactly.
class LatitudeMap : public QLabel {
  Q_OBJECT
 public:
  explicit LatitudeMap(QWidget* parent);
  void ShowGuide(int y);
  void ShowBand(int from, int to);

 signals:
  void moved(double yTwips);
  void pressed(double yTwips);
  void released(double yTwips);

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  std::optional<int> guide_;
  std::optional<std::pair<int, int>> band_;
};

class frmLatitudeSelect : public QDialog {
  Q_OBJECT
 public:
  // yDegree is the picker's value; it keeps the last latitude pointed at.
  frmLatitudeSelect(float& yDegree, QWidget* owner);
  LatitudeMap* Picture1;
  QLabel* Label1;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Point(double yTwips);

  float& yDegree_;
  bool held_ = false;
  double pressY_ = 0.0;
};

// Opens the picker; the latitude survives from one opening to the next.
class LatitudePicker {
 public:
  // When the picker closes, however it closes, done gets the latitude.
  void Open(QWidget* owner, std::function<void(float)> done);
  float yDegree() const { return yDegree_; }
  frmLatitudeSelect* Window() const { return window_; }

 private:
  float yDegree_ = 0.0F;
  frmLatitudeSelect* window_ = nullptr;
};

}  // namespace velmorix::ui
