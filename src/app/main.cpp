// velmorix: the desktop program.
#include <QApplication>
#include <QLockFile>
#include <QTimer>

#include "app/frmSplash.h"
#include "app/saved_name_commands.h"
#include "app/saved_names.h"
#include "app/settings_store.h"
#include "app/single_instance.h"
#include "ui/help/frmHselect.h"
#include "ui/help/help_viewer.h"
#include "ui/help/web_pages.h"
#include "ui/main/frmInterpret.h"
#include "ui/main/frmMain.h"
#include "ui/main/frmSummary.h"
#include "ui/platform/document_folder.h"
#include "ui/platform/help_key.h"
#include "ui/platform/look.h"
#include "ui/platform/message_boxes.h"
#include "ui/platform/printing.h"
#include "ui/sky/frmLatitudeSelect.h"
#include "ui/sky/frmPlanetSigns.h"

namespace {

using velmorix::app::SavedNames;
using velmorix::ui::frmMain;

// The program's services: every window the main window opens.
class AppServices : public velmorix::ui::MainWindowServices {
 public:
  explicit AppServices(velmorix::app::SettingsStore& store)
      : viewer_(messages_, velmorix::ui::DocumentFolder()),
        summary_(messages_, printing_, velmorix::ui::DocumentFolder()),
        names_(store),
        help_(velmorix::ui::DocumentFolder() + QStringLiteral("/help")),
        helpKey_([this](const QString& page) { OpenHelp(page); }) {
    // F1 opens the help of whichever window has the focus.
    QApplication::instance()->installEventFilter(&helpKey_);
  }

  velmorix::ui::MessageBoxes& Messages() override { return messages_; }
  void OpenNumberDocument(frmMain& window, int number, int mode) override {
    viewer_.OpenNumberDocument(&window, number, mode);
  }
  void OpenSignDocument(frmMain& window, const QString& sign) override {
    viewer_.OpenSignDocument(&window, sign);
  }
  void OpenDecanDocument(frmMain& window, int decanIndex, int mode) override {
    viewer_.OpenDecanDocument(&window, decanIndex, mode);
  }
  void OpenSummary(frmMain& window) override { summary_.Show(&window, window.SummaryInputs()); }
  void OpenHelp(const QString& page) override { help_.Open(QApplication::activeWindow(), page); }
  void OpenHelpChooser(frmMain& window) override {
    velmorix::ui::OpenHelpAndAbout(
        &window, [this](const QString& page) { OpenHelp(page); }, browser_, systemInfo_, messages_);
  }
  void OpenLatitudePicker(frmMain& window) override {
    picker_.Open(&window, [&window](float latitude) { window.ApplyPickedLatitude(latitude); });
  }
  void OpenPlanetSigns(frmMain& window) override {
    auto* signs = new velmorix::ui::frmPlanetSigns(
        window.Result(), [this](const QString& page) { OpenHelp(page); }, &window);
    QObject::connect(signs, &QDialog::finished, &window, [&window] { window.PlanetSignsClosed(); });
    signs->open();
  }

  // The saved names are read when the main window loads; "Save" stops at the limit.
  void LoadSavedNames(frmMain& window) {
    names_.Load();
    window.SetSaveEnabled(names_.SaveAllowed());
  }
  void SaveName(frmMain& window) override {
    velmorix::app::SaveCurrentName(names_, window, messages_);
  }
  void SelectSavedName(frmMain& window) override {
    velmorix::app::SelectSavedName(names_, window, messages_);
  }

 private:
  velmorix::ui::QtMessageBoxes messages_;
  velmorix::ui::QtPrinting printing_;
  velmorix::ui::DocumentViewer viewer_;
  velmorix::ui::SummaryPresenter summary_;
  velmorix::ui::LatitudePicker picker_;
  SavedNames names_;
  velmorix::ui::HelpViewer help_;
  velmorix::ui::HelpKey helpKey_;
  velmorix::ui::QtWebBrowser browser_;
  velmorix::ui::QtSystemInfo systemInfo_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  velmorix::ui::SetUpApplication();

  velmorix::ui::QtMessageBoxes messages;
  QLockFile lock(velmorix::app::InstanceLockPath());
  if (!velmorix::app::TakeInstanceLock(lock)) {
    messages.Show(nullptr, QStringLiteral("Velmorix is already running."),
                  velmorix::ui::MessageBoxes::Icon::Exclamation,
                  QStringLiteral("Application instance"));
    return 1;
  }

  velmorix::app::frmSplash splash;
  splash.show();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  QApplication::processEvents();

  velmorix::app::QSettingsStore store;
  AppServices services(store);
  frmMain window(services);
  services.LoadSavedNames(window);

  QApplication::restoreOverrideCursor();
  splash.close();
  window.show();
  if (qEnvironmentVariableIsSet("VELMORIX_QUIT_WHEN_SHOWN")) {
    // For the start-up benchmark: the time from start to the window on screen.
    QTimer::singleShot(0, &app, &QApplication::quit);
  }
  return QApplication::exec();
}
