// The program: the main window and every window it opens, wired together in one place over
// the platform seams it is given (the real ones in main.cpp, doubles in tests and tools).
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include "app/frmSelectName.h"
#include "app/saved_names.h"
#include "ui/help/help_viewer.h"
#include "ui/main/frmInterpret.h"
#include "ui/main/frmMain.h"
#include "ui/main/frmSummary.h"
#include "ui/platform/help_key.h"
#include "ui/sky/frmBirthChart.h"
#include "ui/sky/frmLatitudeSelect.h"
#include "ui/sky/place_catalogue.h"

namespace velmorix::ui {
class FileChooser;
class MessageBoxes;
class Printing;
class SystemInfo;
class WebBrowser;
}  // namespace velmorix::ui

namespace velmorix::app {

class SettingsStore;

// What the program runs on: message boxes, printers, the settings file, the web browser and
// the system-information tool.
struct Seams {
  ui::MessageBoxes& messages;
  ui::Printing& printing;
  ui::FileChooser& files;
  SettingsStore& store;
  ui::WebBrowser& browser;
  ui::SystemInfo& systemInfo;
};

class Application : public QObject {
  Q_OBJECT
 public:
  // documentFolder holds the documents and, in help/, the help pages. The saved names are
  // read at once; F1 opens the help of whichever window has the focus.
  Application(Seams seams, const QString& documentFolder);
  ~Application() override;

  ui::frmMain& Window() { return window_; }
  ui::DocumentViewer& Viewer() { return viewer_; }
  ui::SummaryPresenter& Summary() { return summary_; }
  ui::BirthChartPresenter& Chart() { return chart_; }
  ui::LatitudePicker& Picker() { return picker_; }
  const SavedNames& Names() const { return names_; }
  // The saved-names picker while it is open.
  frmSelectName* SavedNamesPicker() const { return savedNamesPicker_; }
  void OpenHelp(const QString& page);

 private:
  void Connect();
  void OpenPlanetSigns();
  void OpenChart();

  Seams seams_;
  ui::DocumentViewer viewer_;
  ui::SummaryPresenter summary_;
  ui::BirthChartPresenter chart_;
  ui::PlaceCatalogue places_;  // read when the picker's search first wants them
  ui::LatitudePicker picker_;
  SavedNames names_;
  ui::HelpViewer help_;
  ui::HelpKey helpKey_;
  QPointer<frmSelectName> savedNamesPicker_;
  ui::frmMain window_;  // last: it goes first, before the services its windows use
};

}  // namespace velmorix::app
