// The help chooser of the main window: the help pages, or About followed by the credits.
#pragma once

#include <QDialog>

#include "ui/help/frmAbout.h"
#include "ui/platform/help_key.h"

namespace velmorix::ui {

class frmHselect : public QDialog {
  Q_OBJECT
 public:
  frmHselect(HelpOpener help, WebBrowser& browser, SystemInfo& systemInfo, MessageBoxes& messages,
             QWidget* owner);

 protected:
 private:
  void ShowAbout();

  HelpOpener help_;
  WebBrowser& browser_;
  SystemInfo& systemInfo_;
  MessageBoxes& messages_;
};

// Opens the chooser window-modal over the owner; it deletes itself when closed.
void OpenHelpAndAbout(QWidget* owner, HelpOpener help, WebBrowser& browser, SystemInfo& systemInfo,
                      MessageBoxes& messages);

}  // namespace velmorix::ui
