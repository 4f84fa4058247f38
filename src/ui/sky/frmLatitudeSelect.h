// The latitude picker: the height of the pointer over a world map gives the latitude.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <functional>
#include <optional>

namespace velmorix::ui {

// The map with the guide line (pointer moving) or the band (button held) drawn inverted
// over it; repainting from the map restores it exactly. The keys move the guide too: Up and
// Down one row of the map, Page Up and Page Down ten, Home to the equator; Enter or Space
// picks. A screen reader hears it as a slider whose value is the latitude.
class LatitudeMap : public QLabel {
  Q_OBJECT
 public:
  explicit LatitudeMap(QWidget* parent);
  void ShowGuide(int y);
  void ShowBand(int from, int to);
  // The latitude under the guide, or held before the guide was moved.
  void ShowLatitude(float latitude);
  float Latitude() const { return latitude_; }
  // The height, in twips, that the keys move the guide from.
  void StartKeysAt(double yTwips);

 signals:
  void moved(double yTwips);
  void pressed(double yTwips);
  void released(double yTwips);
  void picked();

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  std::optional<int> guide_;
  std::optional<std::pair<int, int>> band_;
  int keyRow_ = 0;
  float latitude_ = 0.0F;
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
  // The picker while it is open.
  frmLatitudeSelect* Window() const { return window_; }

 private:
  float yDegree_ = 0.0F;
  QPointer<frmLatitudeSelect> window_;
};

}  // namespace velmorix::ui
