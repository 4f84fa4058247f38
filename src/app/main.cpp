// velmorix: the desktop program.
#include <fontconfig/fontconfig.h>

#include <QApplication>
#include <QLockFile>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <thread>

#include "app/application.h"
#include "app/frmSplash.h"
#include "app/settings_store.h"
#include "app/single_instance.h"
#include "ui/help/web_pages.h"
#include "ui/main/document_folder.h"
#include "ui/platform/file_chooser.h"
#include "ui/platform/look.h"
#include "ui/platform/message_boxes.h"
#include "ui/platform/printing.h"

int main(int argc, char** argv) {
  // Reading the font configuration is the longest single step before the first window (a
  // few milliseconds); it runs beside the connection to the display, which mostly waits.
  std::thread fontConfiguration([] { FcInit(); });
  QApplication app(argc, argv);
  fontConfiguration.join();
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
  velmorix::ui::QtFileChooser files;
  velmorix::app::QSettingsStore store;
  velmorix::ui::QtWebBrowser browser;
  velmorix::ui::QtSystemInfo systemInfo;
  velmorix::app::Application program({messages, printing, files, store, browser, systemInfo},
                                     velmorix::ui::DocumentFolder());

  QApplication::restoreOverrideCursor();
  splash.close();
  program.Window().show();
  if (qEnvironmentVariableIsSet("VELMORIX_QUIT_WHEN_SHOWN")) {
    // For the start-up benchmark (bench/startup_bench.cpp): the moment the window is shown
    // and events run, then the end.
    QTimer::singleShot(0, &app, [] {
      std::printf("%lld\n", static_cast<long long>(
                                std::chrono::steady_clock::now().time_since_epoch().count()));
      std::fflush(stdout);
      QApplication::quit();
    });
  }
  return QApplication::exec();
}
