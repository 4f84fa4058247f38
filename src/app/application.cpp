#include "app/application.h"

#include <QApplication>

#include "app/saved_name_commands.h"
#include "ui/help/frmHselect.h"
#include "ui/sky/frmPlanetSigns.h"

namespace velmorix::app {

Application::Application(Seams seams, const QString& documentFolder)
    : seams_(seams),
      viewer_(seams.messages, documentFolder),
      summary_(seams.messages, seams.printing, seams.files, documentFolder),
      chart_(seams.messages, seams.printing, seams.files),
      picker_(&places_),
      names_(seams.store),
      help_(documentFolder + QStringLiteral("/help")),
      helpKey_([this](const QString& page) { OpenHelp(page); }),
      window_(seams.messages) {
  QApplication::instance()->installEventFilter(&helpKey_);
  Connect();
  // "Save" stops at the most names the store keeps.
  names_.Load();
  window_.SetSaveEnabled(names_.SaveAllowed());
}

Application::~Application() {
  QApplication::instance()->removeEventFilter(&helpKey_);
}

void Application::OpenHelp(const QString& page) {
  help_.Open(QApplication::activeWindow(), page);
}

void Application::Connect() {
  using ui::frmMain;
  frmMain* w = &window_;
  connect(w, &frmMain::numberDocumentRequested, this,
          [this](int number, int mode) { viewer_.OpenNumberDocument(&window_, number, mode); });
  connect(w, &frmMain::signDocumentRequested, this,
          [this](const QString& sign) { viewer_.OpenSignDocument(&window_, sign); });
  connect(w, &frmMain::decanDocumentRequested, this,
          [this](int decan, int mode) { viewer_.OpenDecanDocument(&window_, decan, mode); });
  connect(w, &frmMain::summaryRequested, this, [this] {
    summary_.Show(&window_, window_.SummaryInputs());
    summary_.Window()->SetChartPage(ui::TrueSkyWheelSvg(window_.ReadingForChart()));
  });
  connect(w, &frmMain::latitudePickerRequested, this, [this] {
    picker_.Open(
        &window_, window_.Details().Latitude, window_.Longitude(),
        [this](float latitude, std::optional<double> longitude) {
          window_.ApplyPickedLatitude(latitude, longitude);
        },
        [this](const places::Place& place) { window_.ApplyPlace(place); });
  });
  connect(w, &frmMain::planetSignsRequested, this, &Application::OpenPlanetSigns);
  connect(w, &frmMain::chartRequested, this, &Application::OpenChart);
  connect(w, &frmMain::readingCalculated, this, [this] {
    if (chart_.Window()) {  // worked out only for an open chart
      chart_.Follow(window_.ReadingForChart());
    }
  });
  connect(w, &frmMain::helpChooserRequested, this, [this] {
    ui::OpenHelpAndAbout(
        &window_, [this](const QString& page) { OpenHelp(page); }, seams_.browser,
        seams_.systemInfo, seams_.messages);
  });
  connect(w, &frmMain::saveNameRequested, this,
          [this] { SaveCurrentName(names_, window_, seams_.messages); });
  connect(w, &frmMain::savedNameSelectionRequested, this,
          [this] { savedNamesPicker_ = SelectSavedName(names_, window_, seams_.messages); });
}

void Application::OpenPlanetSigns() {
  auto* signs = new ui::frmPlanetSigns(
      window_.Result(), [this](const QString& page) { OpenHelp(page); }, &window_);
  connect(signs, &QDialog::finished, &window_, [this] { window_.PlanetSignsClosed(); });
  signs->open();
}

namespace {

// The chart's choices are kept in their own section of the store, by name.
const QString kChartSection = QStringLiteral("Chart");

ui::ChartChoices ChartChoicesOf(SettingsStore& store) {
  ui::ChartChoices choices;
  for (const auto& [key, value] : store.ReadSection(kChartSection)) {
    if (key == QLatin1String("Sky")) {
      choices.sky = wheel::WheelSkyOfName(value.toStdString()).value_or(choices.sky);
    } else if (key == QLatin1String("Houses")) {
      choices.houses = sky::HouseSystemOfName(value.toStdString()).value_or(choices.houses);
    }
  }
  return choices;
}

}  // namespace

void Application::OpenChart() {
  chart_.Show(&window_, window_.ReadingForChart(), ChartChoicesOf(seams_.store),
              [this](ui::ChartChoices choices) {
                // Not kept (a store that cannot be written): the choice still holds this run.
                (void)seams_.store.Write(kChartSection, QStringLiteral("Sky"),
                                         choices.sky == wheel::WheelSky::True ? "true" : "model");
                (void)seams_.store.Write(
                    kChartSection, QStringLiteral("Houses"),
                    QByteArray::fromStdString(std::string(sky::HouseSystemName(choices.houses))));
              });
}

}  // namespace velmorix::app
