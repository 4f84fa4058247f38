// Opening web pages and the desktop's system information tool, behind seams so that the
// windows can be tested without a browser or a desktop.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace velmorix::ui {

class MessageBoxes;

class WebBrowser {
 public:
  virtual ~WebBrowser();
  // Whether the desktop has something that opens addresses in the user's browser.
  virtual bool Available() = 0;
  // Asks for the address to be opened and returns at once; done(false) follows when the
  // desktop reports that it could not open it, done(true) when it did.
  virtual void Open(const QString& address, std::function<void(bool opened)> done) = 0;
};

// The desktop's default browser, through its opener (xdg-open), whose result is awaited
// without holding up the windows.
class QtWebBrowser : public WebBrowser {
 public:
  bool Available() override;
  void Open(const QString& address, std::function<void(bool opened)> done) override;
};

// Opens the address in the browser and tells the user when that cannot be done, also when
// the desktop's opener fails later. A blank address opens nothing.
void OpenWebPage(const QString& address, QWidget* owner, WebBrowser& browser,
                 MessageBoxes& messages);

class SystemInfo {
 public:
  virtual ~SystemInfo();
  // Starts the system information tool; false when there is none or it would not start.
  virtual bool Start() = 0;
};

// The first system monitor of the usual desktops found on the PATH.
class QtSystemInfo : public SystemInfo {
 public:
  bool Start() override;
};

void StartSystemInfo(SystemInfo& systemInfo, MessageBoxes& messages, QWidget* owner);

}  // namespace velmorix::ui
