#include "ui/help/web_pages.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include "ui/platform/message_boxes.h"

namespace velmorix::ui {

WebBrowser::~WebBrowser() = default;
SystemInfo::~SystemInfo() = default;

bool QtWebBrowser::Available() {
  // Qt hands addresses to xdg-open on Linux desktops; without it nothing would open.
  return !QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty();
}

bool QtWebBrowser::Open(const QString& address) {
  return QDesktopServices::openUrl(QUrl::fromUserInput(address));
}

void OpenWebPage(const QString& address, QWidget* owner, WebBrowser& browser,
                 MessageBoxes& messages) {
  if (address.trimmed().isEmpty()) {
    return;
  }
  if (!browser.Available()) {
    messages.Show(owner, QStringLiteral("Could not find your Browser"),
                  MessageBoxes::Icon::Exclamation, QStringLiteral("Browser Not Found"));
    return;
  }
  if (!browser.Open(address)) {
    messages.Show(owner, QStringLiteral("Web Page Not Opened"), MessageBoxes::Icon::Exclamation,
                  QStringLiteral("URL Failed"));
  }
}

bool QtSystemInfo::Start() {
  // GNOME, KDE, generic, Xfce, LXDE and MATE, in that order.
  static const char* const tools[] = {"gnome-system-monitor", "kinfocenter", "hardinfo",
                                      "xfce4-taskmanager",    "lxtask",      "mate-system-monitor"};
  for (const char* tool : tools) {
    const QString path = QStandardPaths::findExecutable(QString::fromLatin1(tool));
    if (!path.isEmpty()) {
      return QProcess::startDetached(path, {});
    }
  }
  return false;
}

void StartSystemInfo(SystemInfo& systemInfo, MessageBoxes& messages, QWidget* owner) {
  if (!systemInfo.Start()) {
    messages.Show(owner, QStringLiteral("System Information Is Unavailable At This Time"),
                  MessageBoxes::Icon::None);
  }
}

}  // namespace velmorix::ui
