// The main window: the name and birth details above, every result of the reading below and
// in the Sun panel on the right, the element bars along the bottom.
#pragma once

#include <QLineEdit>
#include <QWidget>
#include <optional>
#include <utility>
#include <vector>

#include "chart/calculate_chart.h"
#include "chart/interpretations.h"
#include "chart/records.h"
#include "chart/summary_report.h"
#include "places/place.h"
#include "places/zone_offset.h"
#include "sky/true_sky.h"
#include "ui/sky/frmBirthChart.h"

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QScrollBar;
class QTimer;

namespace velmorix::ui {

class ClickLabel;
class MessageBoxes;

// A text box that selects its first characters when it takes the focus.
class FocusSelectLineEdit : public QLineEdit {
  Q_OBJECT
 public:
  FocusSelectLineEdit(int selectLength, QWidget* parent);

 protected:
  void focusInEvent(QFocusEvent* event) override;

 private:
  int selectLength_;
};

class frmMain : public QWidget {
  Q_OBJECT
 public:
  // The window shows the messages of its calculations itself; everything else it asks of
  // the program through its signals.
  explicit frmMain(MessageBoxes& messages, QWidget* parent = nullptr);

  // The calculation as Calculate runs it: reads the inputs, shows the one message and
  // every result. Returns the message shown, if any.
  std::optional<chart::Message> CalculateChart();
  void Clear();
  // The latitude picked on the picker's map, in degrees north, and the longitude of the point
  // when one was pointed at: the place line then names the point ("Picked on the map: 51°N,
  // 0°W"), which stays through changes of the zone bars, unlike a place's.
  void ApplyPickedLatitude(float yDegree, std::optional<double> longitude = std::nullopt);
  // A place of birth: its latitude, and the zone offset and local-mean-time correction of
  // the date and clock time typed (noon without a time), summer time included; the scroll
  // bars move to them and the reading is made once. Without a valid date only the
  // latitude is filled. A clock time that a clock change skipped or repeated is read as the
  // place line says. The place line shows the place until the date, the time, a scroll bar
  // or the latitude changes.
  void ApplyPlace(const places::Place& place);
  // The place of the place line, kept exactly, or the point picked on the map; nothing
  // without either.
  const std::optional<places::Place>& PlaceOfBirth() const { return place_; }
  // The longitude of the place or the point picked; nothing without either.
  std::optional<double> Longitude() const;
  // What the true sky is worked out for: universal time is the clock time typed less the
  // place's exact offset of that date, or without a place the zone bar's hours (never the
  // correction towards local mean time); without a time, the day of birth in that zone. The
  // latitude held and the longitude of the place or the point. Nothing without a valid date.
  std::optional<sky::SkyRequest> SkyRequest() const;
  // What the birth chart is drawn from: the reading, the model's ascendant and the true sky's
  // moment and place.
  ChartInputs ReadingForChart() const;
  // The place line's place, as PlaceText gives it; empty without one.
  QString PlaceName() const;
  void PlanetSignsClosed();
  // Puts a saved person back: Clear, the inputs (the latitude after the year, whose edit
  // resets it; the scroll bars last), their place with its exact latitude and the same
  // place line as when they were saved, then the calculation.
  void FillInputs(const QString& name, const QString& day, int month, const QString& year,
                  const QString& time, int latitude, int zoneOffset, int lmtCorrection,
                  const std::optional<places::Place>& place = std::nullopt);
  // "Save" stops at the most names the store keeps.
  void SetSaveEnabled(bool enabled);
  void FocusName();

  chart::BirthDetails Details() const;
  // What the summary report shows, as the window holds it now.
  chart::SummaryInputs SummaryInputs() const;
  const chart::ChartResult& Result() const { return result_; }

 signals:
  // Documents: a number above 0 (mode 1 for the life path), a sign in capitals, a decan.
  void numberDocumentRequested(int number, int mode);
  void signDocumentRequested(const QString& sign);
  void decanDocumentRequested(int decanIndex, int mode);
  // Answered with ApplyPickedLatitude when the picker closes.
  void latitudePickerRequested();
  // Answered with PlanetSignsClosed when the window closes.
  void planetSignsRequested();
  void helpChooserRequested();
  void summaryRequested();
  // The birth chart, from its button or Ctrl+B, with a valid reading.
  void chartRequested();
  // A calculation gave a valid reading (a window that follows the readings redraws).
  void readingCalculated();
  void saveNameRequested();
  void savedNameSelectionRequested();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  struct ElementBar {
    QFrame* bar;
    QFrame* shadow;
    ClickLabel* clickArea;
    int element;
  };

  void BuildInputArea();
  void BuildResultsArea();
  void BuildSunPanel();
  void BuildBars();
  void ConnectEvents();
  // Records the captions that the results are read with.
  void DescribeControls();
  // The accessible names of the results and the zone bars, and the descriptions that mirror
  // tooltips, as the window shows them now.
  void RefreshAccessibility();

  void ShowName();
  void ShowSunDetails();
  void ShowAscendant(int sign);
  void ShowDayTitle();
  void ShowBalanceBars();
  void ShowPrimaries();
  void SetLatitudeCaption(const QString& text);
  // Moves the time-zone and correction bars to those values (their captions follow).
  void SetZoneBars(int zoneOffset, int lmtCorrection);
  void ShowLatitude(double latitudeDegrees);
  // The zone of a place at the date and clock time typed (noon without a time); nothing
  // without a valid date or a zone this system knows.
  std::optional<places::ZoneReading> ZoneOfBirth(const places::Place& place) const;
  // The place line: the place, its zone then and what a clock change made of the time, with
  // the zone the reading uses when the bar cannot show the exact one.
  void ShowPlaceLine(const places::Place& place, const std::optional<places::ZoneReading>& zone);
  void ForgetPlace();
  // A zone bar moved by hand: a place's zone no longer holds, a point on the map still does.
  void ForgetZonedPlace();
  void StopBlink();
  void SetSummaryEnabled(bool enabled);
  void SetPlanetSignsEnabled(bool enabled);

  void ZoneChanged(int value);
  void LmtChanged(int value);
  void DateEdited();
  void NameEdited(const QString& text);
  void TimeBoxLeft();
  void Blink();
  void NumberBoxClicked(QLineEdit* box, int mode);
  void ShowValuePopup(const chart::PopupText& text);
  void ShowNote(const std::string& note);

  MessageBoxes& messages_;
  chart::ChartResult result_;
  std::optional<chart::AscendantReading> ascendant_;  // the last calculation's
  std::int16_t zoneOffset_ = 0;
  std::int16_t lmtCorrection_ = 0;
  double latitude_ = 0.0;
  bool blinkState_ = false;
  bool filling_ = false;  // a place fills the inputs: one calculation at the end
  std::optional<places::Place> place_;
  std::vector<std::pair<QLabel*, QString>> valueCaptions_;

  // Inputs.
  FocusSelectLineEdit* Text1;
  FocusSelectLineEdit* Text2;
  QComboBox* Combo1;
  FocusSelectLineEdit* Text4;
  FocusSelectLineEdit* Text12;
  QLabel* Label45;
  QLabel* Label46;
  QScrollBar* VScroll2;
  QLabel* Label44;
  QLabel* Label42;
  QScrollBar* VScroll1;
  QLabel* Label32;
  QLabel* lblPlace;  // the place of birth, under the birth details
  QPushButton* Command1;
  QPushButton* Command2;
  QPushButton* Command5;
  QPushButton* Command6;
  QPushButton* Command7;
  QPushButton* Command8;
  QPushButton* cmdChart;  // the birth chart
  QPushButton* Command9;
  QPushButton* Command10;
  QTimer* Timer1;

  // Results.
  FocusSelectLineEdit* Text3;
  FocusSelectLineEdit* Text5;
  FocusSelectLineEdit* Text6;
  FocusSelectLineEdit* Text7;
  FocusSelectLineEdit* Text13;
  FocusSelectLineEdit* Text14;
  ClickLabel* Picture2;
  ClickLabel* Label3;
  QLabel* Label41;
  ClickLabel* Label37;
  ClickLabel* Label39;
  ClickLabel* Label9;
  ClickLabel* Label31;
  ClickLabel* Label26;
  ClickLabel* Label29;
  ClickLabel* Label27;
  ClickLabel* Label4;
  QLabel* Label23;
  QLineEdit* Text8;
  QLabel* Label16;
  QLineEdit* Text9;
  QLineEdit* Text11;
  QLabel* Label6;
  // Headings that explain themselves.
  ClickLabel* Label5;   // Sun Sign
  ClickLabel* Label13;  // Ascendant Sign
  ClickLabel* Label24;  // Sun Sign Modality
  ClickLabel* Label30;  // Ascendant Sign Modality
  ClickLabel* Label22;  // Sun Sign Element
  ClickLabel* Label28;  // Ascendant Sign Element
  ClickLabel* Label38;  // Primary Modality
  ClickLabel* Label40;  // Primary Element
  ClickLabel* Label8;   // Cautionary months

  // Sun panel.
  ClickLabel* Picture1;
  ClickLabel* Label25;
  QLabel* Image3;
  QLabel* Label15;
  ClickLabel* Image1;
  QLabel* Label10;
  QLabel* Image2;

  std::vector<ElementBar> bars_;
};

}  // namespace velmorix::ui
