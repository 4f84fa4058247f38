// velmorix: the desktop program.
#include <QApplication>
#include <QIcon>

#include "ui/main/frmInterpret.h"
#include "ui/main/frmMain.h"
#include "ui/main/frmSummary.h"
#include "ui/platform/document_folder.h"
#include "ui/platform/look.h"
#include "ui/platform/message_boxes.h"
#include "ui/platform/printing.h"
#include "ui/sky/frmLatitudeSelect.h"
#include "ui/sky/frmPlanetSigns.h"

namespace {

using velmorix::ui::frmMain;

// The program's services; the windows that the main window opens join here as they land.
class AppServices : public velmorix::ui::MainWindowServices {
 public:
  AppServices()
      : viewer_(messages_, velmorix::ui::DocumentFolder()),
        summary_(messages_, printing_, velmorix::ui::DocumentFolder()) {}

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
  void OpenLatitudePicker(frmMain& window) override {
    picker_.Open(&window, [&window](float latitude) { window.ApplyPickedLatitude(latitude); });
  }
  void OpenPlanetSigns(frmMain& window) override {
    auto* signs = new velmorix::ui::frmPlanetSigns(
        window.Result(), [this](const QString& page) { OpenHelp(page); }, &window);
    QObject::connect(signs, &QDialog::finished, &window, [&window] { window.PlanetSignsClosed(); });
    signs->open();
  }

 private:
  velmorix::ui::QtMessageBoxes messages_;
  velmorix::ui::QtPrinting printing_;
  velmorix::ui::DocumentViewer viewer_;
  velmorix::ui::SummaryPresenter summary_;
  velmorix::ui::LatitudePicker picker_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Velmorix"));
  QApplication::setApplicationDisplayName(QStringLiteral("Velmorix"));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/icon.svg")));
  velmorix::ui::InstallFonts();

  AppServices services;
  velmorix::ui::frmMain window(services);
  window.show();
  return QApplication::exec();
}
