#include "ui/help/web_pages.h"

#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <QWidget>

#include "ui/platform/message_boxes.h"

namespace velmorix::ui {

WebBrowser::~WebBrowser() = default;
SystemInfo::~SystemInfo() = default;

namespace {
const QString kOpener = QStringLiteral("xdg-open");
}

bool QtWebBrowser::Available() {
  return !QStandardPaths::findExecutable(kOpener).isEmpty();
}

void QtWebBrowser::Open(const QString& address, std::function<void(bool opened)> done) {
  // The address is one argument of the opener; no shell sees it.
  auto* opener = new QProcess;
  QObject::connect(opener, &QProcess::finished, opener,
                   [opener, done](int code, QProcess::ExitStatus status) {
                     done(status == QProcess::NormalExit && code == 0);
                     opener->deleteLater();
                   });
  QObject::connect(opener, &QProcess::errorOccurred, opener,
                   [opener, done](QProcess::ProcessError error) {
                     if (error == QProcess::FailedToStart) {
                       done(false);
                       opener->deleteLater();
                     }
                   });
  opener->start(kOpener, {QUrl::fromUserInput(address).toString(QUrl::FullyEncoded)});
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
  browser.Open(address, [owner = QPointer<QWidget>(owner), &messages](bool opened) {
    if (!opened) {
      messages.Show(owner, QStringLiteral("Web Page Not Opened"), MessageBoxes::Icon::Exclamation,
                    QStringLiteral("URL Failed"));
    }
  });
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
