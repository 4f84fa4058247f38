#include "ui/platform/printing.h"

#include <QPrintDialog>
#include <QPrinter>

namespace velmorix::ui {

bool QtPrinting::ChoosePrinter(QWidget* owner, QPrinter& printer, bool hasSelection) {
  QPrintDialog dialog(&printer, owner);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, hasSelection);
  if (hasSelection) {
    printer.setPrintRange(QPrinter::Selection);
  }
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace velmorix::ui
