// The About box: the program's name and version, its web pages, the maker, support and a
// disclaimer, and a way to the system information tool.
#pragma once

#include <QDialog>
#include <functional>

#include "ui/platform/help_key.h"

namespace velmorix::ui {

class MessageBoxes;
class SystemInfo;
class WebBrowser;

// Opens a help page by its file name.

inline constexpr const char* kProductPage = "https://www.velmorix.app/velmorix";
inline constexpr const char* kMakerSite = "https://www.velmorix.app";

class frmAbout : public QDialog {
  Q_OBJECT
 public:
  frmAbout(HelpOpener help, WebBrowser& browser, SystemInfo& systemInfo, MessageBoxes& messages,
           QWidget* owner);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  HelpOpener help_;
  WebBrowser& browser_;
  SystemInfo& systemInfo_;
  MessageBoxes& messages_;
};

}  // namespace velmorix::ui
