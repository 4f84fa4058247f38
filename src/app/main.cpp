// velmorix: the desktop program.
#include <QApplication>
#include <QLockFile>
#include <QTimer>

#include "app/application.h"
#include "app/frmSplash.h"
#include "app/settings_store.h"
#include "app/single_instance.h"
#include "ui/help/web_pages.h"
#include "ui/platform/document_folder.h"
#include "ui/platform/look.h"
#include "ui/platform/message_boxes.h"
#include "ui/platform/printing.h"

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

  velmorix::ui::QtPrinting printing;
  velmorix::app::QSettingsStore store;
  velmorix::ui::QtWebBrowser browser;
  velmorix::ui::QtSystemInfo systemInfo;
  velmorix::app::Application program({messages, printing, store, browser, systemInfo},
                                     velmorix::ui::DocumentFolder());

  QApplication::restoreOverrideCursor();
  splash.close();
  program.Window().show();
  if (qEnvironmentVariableIsSet("VELMORIX_QUIT_WHEN_SHOWN")) {
    // For the start-up benchmark: the time from start to the window on screen.
    QTimer::singleShot(0, &app, &QApplication::quit);
  }
  return QApplication::exec();
}
