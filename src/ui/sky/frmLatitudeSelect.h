// The latitude picker: the height of the pointer over a world map gives the latitude.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <functional>
#include <optional>
#include <vector>

#include "places/place.h"

class QLineEdit;
class QListWidget;

namespace velmorix::ui {

// The map with the guide drawn inverted over it: a cross on the point under the pointer, or a
// line across the map at a latitude alone; while the button is held, the band from where it
// was pressed. Repainting from the map restores it exactly. The keys move the guide too: Up
// and Down one row of the map, Page Up and Page Down ten, Home to the equator, Left and Right
// one column (ten with Ctrl); Enter or Space picks. A screen reader hears it as a slider whose
// value is the latitude.
class LatitudeMap : public QLabel {
  Q_OBJECT
 public:
  explicit LatitudeMap(QWidget* parent);
  void ShowGuide(int y);
  void ShowBand(int from, int to);
  // The latitude under the guide, or held before the guide was moved.
  void ShowLatitude(float latitude);
  float Latitude() const { return latitude_; }
  // The longitude of the point, east positive: the one held until the pointer or the keys
  // move across the map, then the middle of the column pointed at; nothing before either.
  const std::optional<double>& Longitude() const { return longitude_; }
  // The height, in twips, that the keys move the guide from, and the longitude they start at.
  void StartKeysAt(double yTwips);
  void StartAtLongitude(std::optional<double> longitude);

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
  void PointAtColumn(double xPixels);
  void Describe();

  std::optional<int> guide_;
  std::optional<std::pair<int, int>> band_;
  int keyRow_ = 0;
  float latitude_ = 0.0F;
  std::optional<double> longitude_;
};

class PlaceCatalogue;

// The map, and with it a search for the place of birth: the places found are listed beside
// the map as the name is typed; going through them marks each on the map, and choosing one
// (Enter, Space or a click) closes the picker with that place and its latitude. Down goes
// from the search to the list, Up from the list's top back.
class frmLatitudeSelect : public QDialog {
  Q_OBJECT
 public:
  // yDegree and xDegree are the picker's values: it opens at the latitude and longitude the
  // main window holds (a line across the map without a longitude) and then follows the
  // pointer. Without places the search box is not shown.
  frmLatitudeSelect(float& yDegree, std::optional<double>& xDegree, QWidget* owner,
                    PlaceCatalogue* catalogue = nullptr);
  // The place chosen, when the picker closed by choosing one.
  const std::optional<places::Place>& ChosenPlace() const { return chosen_; }
  // A latitude was picked on the map (a click, or the pointer or the keys moved the guide
  // over the map before the picker closed); otherwise closing it changes nothing, also
  // after going through the places found.
  bool LatitudePicked() const { return picked_; }
  LatitudeMap* Picture1;
  QLabel* Label1;
  QLabel* lblLongitude;              // the longitude of the point, beside the latitude
  QLineEdit* txtPlace = nullptr;     // the place search
  QListWidget* lstPlaces = nullptr;  // the places found
  QLabel* lblPlaces = nullptr;       // what the search found, or why not

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Point(double yTwips);
  // The picker's latitude, in its label and for a screen reader.
  void ShowLatitude(float latitude);
  void BuildPlaceSearch();
  void Suggest(const QString& text);
  // Enter or Down typed in the search box, done now or, while the places are read, when
  // they arrive.
  void SearchKey(int key);
  void ListFound(const std::vector<places::Place>& found);
  void Mark(int row);
  void Choose(const places::Place& place);
  // The line under the list of places; the detail is its tooltip (why the places could not be
  // read).
  void SetPlacesLine(const QString& text, const QString& detail = {});
  // 'No place called "…"', the name shortened in the middle to fit the line.
  QString NoPlaceLine(const QString& name) const;

  float& yDegree_;
  std::optional<double>& xDegree_;
  bool held_ = false;
  bool picked_ = false;
  int pendingKey_ = 0;  // Enter or Down typed while the places were read
  double pressY_ = 0.0;
  PlaceCatalogue* catalogue_;
  std::vector<places::Place> found_;
  bool nearOnly_ = false;  // found_ holds only places with a name like the one typed
  std::optional<places::Place> chosen_;
};

// Opens the picker at the point the main window holds.
class LatitudePicker {
 public:
  // A latitude picked on the map, with the longitude of the point when one was pointed at.
  using Picked = std::function<void(float latitude, std::optional<double> longitude)>;

  explicit LatitudePicker(PlaceCatalogue* places = nullptr) : places_(places) {}
  // When the picker closes with a point picked on the map, done gets it; when it closes by
  // choosing a place, placeChosen (if given) gets the place instead, whose latitude and
  // longitude the picker then holds. Closed without either, neither is called.
  void Open(QWidget* owner, double latitude, std::optional<double> longitude, Picked done,
            std::function<void(const places::Place&)> placeChosen = {});
  float yDegree() const { return yDegree_; }
  const std::optional<double>& xDegree() const { return xDegree_; }
  // The picker while it is open.
  frmLatitudeSelect* Window() const { return window_; }

 private:
  PlaceCatalogue* places_;
  float yDegree_ = 0.0F;
  std::optional<double> xDegree_;
  QPointer<frmLatitudeSelect> window_;
};

}  // namespace velmorix::ui
