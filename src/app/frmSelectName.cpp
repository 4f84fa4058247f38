#include "app/frmSelectName.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/platform/help_key.h"
#include "ui/platform/look.h"
#include "ui/platform/message_boxes.h"

namespace velmorix::app {

frmSelectName::frmSelectName(SavedNames& names, ui::MessageBoxes& messages, QWidget* owner)
    : QDialog(owner), names_(names), messages_(messages) {
  setObjectName(QStringLiteral("frmSelectName"));
  setWindowTitle(tr("Select a Name"));
  ui::SetHelpPage(this, QStringLiteral("saved-names.html"));
  setWindowFlags(ui::kToolWindowFlags);
  setWindowModality(Qt::WindowModal);
  setAttribute(Qt::WA_DeleteOnClose);
  setAccessibleName(tr("Saved names"));

  List1 = new QListWidget(this);
  List1->setObjectName(QStringLiteral("List1"));
  List1->setAccessibleName(tr("Saved names"));
  Command1 = new QPushButton(tr("&Ok"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  Command1->setDefault(true);
  Command2 = new QPushButton(tr("&Cancel"), this);
  Command2->setObjectName(QStringLiteral("Command2"));
  Command3 = new QPushButton(tr("&Delete"), this);
  Command3->setObjectName(QStringLiteral("Command3"));
  Command3->setEnabled(false);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Command1);
  buttons->addWidget(Command2);
  buttons->addWidget(Command3);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(List1);
  layout->addLayout(buttons);
  resize(300, 340);

  // A person is chosen when the selection moves, by a click or a key. The list taking the
  // focus only marks a current row, which chooses nobody.
  connect(List1, &QListWidget::itemSelectionChanged, this, [this] {
    const QList<QListWidgetItem*> selected = List1->selectedItems();
    if (!selected.isEmpty()) {
      names_.Choose(List1->row(selected.front()));
    }
    Command3->setEnabled(!selected.isEmpty());
  });
  connect(List1, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    names_.Choose(List1->row(item));
    OK = true;
    accept();
  });
  connect(Command1, &QPushButton::clicked, this, [this] {
    OK = true;
    accept();
  });
  connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
  connect(Command3, &QPushButton::clicked, this, &frmSelectName::Delete);

  names_.Load();
  Fill();
  ui::CentreOn(this, owner);
}

void frmSelectName::Fill() {
  const QSignalBlocker quiet(List1);  // refilling chooses nobody
  List1->clear();
  List1->addItems(names_.Sort());
  // Setting no current row (rather than leaving it unset) keeps the list from making its
  // first row current when it takes the focus, so the first arrow key goes to that row.
  List1->setCurrentIndex(QModelIndex());
}

void frmSelectName::Delete() {
  if (!names_.DeleteChosen()) {
    messages_.Show(this, NotDeletedMessage(names_.Selection().Name),
                   ui::MessageBoxes::Icon::Exclamation);
  }
  Fill();  // what the store holds now
  Command3->setEnabled(false);
  List1->setFocus();
}

}  // namespace velmorix::app
