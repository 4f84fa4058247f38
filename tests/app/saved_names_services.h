// The main window's services as the program gives them for "Save" and "Select", over one
// store, with message boxes that block until answered.
#pragma once

#include <QPointer>

#include "app/frmSelectName.h"
#include "app/saved_name_commands.h"
#include "app/saved_names.h"
#include "support/modal_messages.h"
#include "ui/main/frmMain.h"

namespace velmorix::testing {

class SavedNamesServices : public ui::MainWindowServices {
 public:
  explicit SavedNamesServices(app::SettingsStore& store) : names(store) {}
  ui::MessageBoxes& Messages() override { return messages; }
  void SaveName(ui::frmMain& window) override { app::SaveCurrentName(names, window, messages); }
  void SelectSavedName(ui::frmMain& window) override {
    picker = app::SelectSavedName(names, window, messages);
  }
  ModalMessages messages;
  app::SavedNames names;
  QPointer<app::frmSelectName> picker;
};

}  // namespace velmorix::testing
