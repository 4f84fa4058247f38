// Choosing a printer, behind a seam so that tests can print to a PDF file instead.
#pragma once

class QPrinter;
class QWidget;

namespace velmorix::ui {

class Printing {
 public:
  virtual ~Printing() = default;
  // Lets the user choose a printer for the printer, without a page range; offers to print
  // only the selection when there is one. False when the user cancels.
  virtual bool ChoosePrinter(QWidget* owner, QPrinter& printer, bool hasSelection) = 0;
};

class QtPrinting : public Printing {
 public:
  bool ChoosePrinter(QWidget* owner, QPrinter& printer, bool hasSelection) override;
};

}  // namespace velmorix::ui
