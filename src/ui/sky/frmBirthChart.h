// The birth chart: the wheel of the sky at birth (the true sky or the program's own model),
// beside a table of the bodies and angles and one of the aspects; saved as a picture, printed
// and previewed.
#pragma once

#include <QByteArray>
#include <QDialog>
#include <QPointer>
#include <QString>
#include <QSvgRenderer>
#include <functional>
#include <optional>

#include "chart/calculate_chart.h"
#include "chart/records.h"
#include "sky/true_sky.h"
#include "wheel/wheel.h"

class QComboBox;
class QLabel;
class QPrinter;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace velmorix::ui {

class FileChooser;
class MessageBoxes;
class Printing;

// What the chart is drawn from: the main window's reading.
struct ChartInputs {
  QString name;  // the person's, for the titles and a saved file's name
  chart::ChartResult reading;
  std::optional<chart::AscendantReading> ascendant;  // the model's, with a time
  std::optional<sky::SkyRequest> sky;                // nothing without a valid date
};

// The choices a person makes, kept between runs.
struct ChartChoices {
  wheel::WheelSky sky = wheel::WheelSky::True;
  sky::HouseSystem houses = sky::HouseSystem::Placidus;
};

// A chart drawn for the inputs with the choices: the wheel, the true sky's positions in full
// (the mean node too, for the table), or why the true sky could not be worked out.
struct DrawnChart {
  wheel::Wheel wheel;
  std::optional<sky::SkyChart> sky;
  QString error;
};
DrawnChart DrawChart(const ChartInputs& inputs, ChartChoices choices);
// The wheel of the true sky (Placidus houses) as an SVG document, for the summary's PDF;
// empty when there is none.
std::string TrueSkyWheelSvg(const ChartInputs& inputs);

// The wheel, drawn as large as fits; a screen reader hears its name and a description that
// reads every body.
class WheelView : public QWidget {
 public:
  explicit WheelView(QWidget* parent);
  void Show(const QByteArray& svg, const QString& name, const QString& description);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QSvgRenderer renderer_;  // the drawing read once, painted at any size
};

class frmBirthChart : public QDialog {
  Q_OBJECT
 public:
  frmBirthChart(MessageBoxes& messages, Printing& printing, FileChooser& files,
                ChartChoices choices, QWidget* owner);
  // Draws the chart of the reading with the choices of the window.
  void ShowReading(const ChartInputs& inputs);
  const wheel::Wheel& Wheel() const { return wheel_; }
  const QByteArray& Svg() const { return svg_; }
  void SaveAs();
  void Print();
  void Preview();

  WheelView* picWheel;
  QComboBox* cboSky;
  QComboBox* cboHouses;
  QLabel* lblNotes;
  QTableWidget* grdBodies;
  QTableWidget* grdAspects;
  QSpinBox* txtPictureSize;
  QPushButton* cmdSaveAs;
  QPushButton* cmdPreview;
  QPushButton* cmdPrint;

 signals:
  // The sky or the house system chosen, to keep for the next run.
  void choicesChanged(ChartChoices choices);

 private:
  void Redraw();
  void FillTables();
  void PaintPage(QPrinter* printer) const;

  MessageBoxes& messages_;
  Printing& printing_;
  FileChooser& files_;
  std::optional<ChartInputs> inputs_;
  wheel::Wheel wheel_;
  QByteArray svg_;
  std::optional<sky::SkyChart> trueSky_;  // the true sky's positions in full
};

// The one chart window, opened from the main window and following its readings.
class BirthChartPresenter {
 public:
  using Remember = std::function<void(ChartChoices)>;
  BirthChartPresenter(MessageBoxes& messages, Printing& printing, FileChooser& files);
  // Opens the window (or brings it up) with the reading; `choices` are those kept.
  void Show(QWidget* owner, const ChartInputs& inputs, ChartChoices choices, Remember remember);
  // A new reading: the window, when open, draws it.
  void Follow(const ChartInputs& inputs);
  frmBirthChart* Window() const { return window_; }

 private:
  MessageBoxes& messages_;
  Printing& printing_;
  FileChooser& files_;
  QPointer<frmBirthChart> window_;
};

}  // namespace velmorix::ui
