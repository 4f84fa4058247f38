// The program's platform seams as the tests give them: message boxes that block until
// answered, no printer, save dialog, web browser or system-information tool, and the store
// they name.
#pragma once

#include <functional>

#include "app/application.h"
#include "support/modal_messages.h"
#include "ui/help/web_pages.h"
#include "ui/platform/file_chooser.h"
#include "ui/platform/printing.h"

namespace velmorix::testing {

class NoBrowser : public ui::WebBrowser {
 public:
  bool Available() override { return false; }
  void Open(const QString&, std::function<void(bool)> done) override { done(false); }
};

class NoSystemInfo : public ui::SystemInfo {
 public:
  bool Start() override { return false; }
};

// The printer dialog is cancelled, and so is the preview before it draws a page.
class NoPrinter : public ui::Printing {
 public:
  bool ChoosePrinter(QWidget*, QPrinter&, bool) override { return false; }
  void Preview(QWidget*, QPrinter&, const std::function<void(QPrinter*)>&) override {}
};

// The save dialog is cancelled.
class NoFileChooser : public ui::FileChooser {
 public:
  std::optional<Choice> ChooseSaveFile(QWidget*, const QString&, const QString&,
                                       const QStringList&) override {
    return std::nullopt;
  }
};

struct ProgramSeams {
  explicit ProgramSeams(app::SettingsStore& settings) : store(settings) {}
  app::Seams Seams() { return {messages, printer, files, store, browser, systemInfo}; }

  ModalMessages messages;
  NoPrinter printer;
  NoFileChooser files;
  NoBrowser browser;
  NoSystemInfo systemInfo;
  app::SettingsStore& store;
};

}  // namespace velmorix::testing
