// The picker of saved people: the names in alphabetical order, to call one back or delete it.
#pragma once

#include <QDialog>

#include "app/saved_names.h"

class QListWidget;
class QPushButton;

namespace velmorix::ui {
class MessageBoxes;
}

namespace velmorix::app {

class frmSelectName : public QDialog {
  Q_OBJECT
 public:
  frmSelectName(SavedNames& names, ui::MessageBoxes& messages, QWidget* owner);
  // Closed with "&Ok" or a double-click.
  bool OK = false;

  QListWidget* List1;
  QPushButton* Command1;  // &Ok
  QPushButton* Command2;  // &Cancel
  QPushButton* Command3;  // &Delete

 private:
  void Fill();
  void Delete();
  SavedNames& names_;
  ui::MessageBoxes& messages_;
};

}  // namespace velmorix::app
