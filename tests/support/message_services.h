// The main window's services when a test needs only its message boxes: every opener does
// nothing, and the boxes are the modal double.
#pragma once

#include "support/modal_messages.h"
#include "ui/main/frmMain.h"

namespace velmorix::testing {

class MessageServices : public ui::MainWindowServices {
 public:
  ui::MessageBoxes& Messages() override { return messages; }
  ModalMessages messages;
};

}  // namespace velmorix::testing
