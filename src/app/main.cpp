// velmorix: the desktop program.
#include <QApplication>
#include <QIcon>

#include "ui/main/frmMain.h"
#include "ui/platform/look.h"
#include "ui/platform/message_boxes.h"

namespace {

// The program's services; the windows that the main window opens join here as they land.
class AppServices : public velmorix::ui::MainWindowServices {
 public:
  velmorix::ui::MessageBoxes& Messages() override { return messages_; }

 private:
  velmorix::ui::QtMessageBoxes messages_;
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
