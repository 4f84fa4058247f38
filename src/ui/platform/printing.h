// Choosing a printer, behind a seam so that tests can print to a PDF file instead.
#pragma once

#include <functional>

class QPrinter;
class QTextDocument;
class QWidget;

namespace velmorix::ui {

class Printing {
 public:
  virtual ~Printing() = default;
  // Lets the user choose a printer for the printer, without a page range; offers to print
  // only the selection when there is one. False when the user cancels.
  virtual bool ChoosePrinter(QWidget* owner, QPrinter& printer, bool hasSelection) = 0;
  // Shows the pages that paint draws on the printer, until the person closes the preview
  // (from which they may print).
  virtual void Preview(QWidget* owner, QPrinter& printer,
                       const std::function<void(QPrinter*)>& paint) = 0;
};

class QtPrinting : public Printing {
 public:
  bool ChoosePrinter(QWidget* owner, QPrinter& printer, bool hasSelection) override;
  void Preview(QWidget* owner, QPrinter& printer,
               const std::function<void(QPrinter*)>& paint) override;
};

// Prints the document as the printer was set up in the printer dialog, and says whether it
// went through: to a file, the file must be written; to a printer queue, the job is made a
// PDF file and handed, with its copies, duplex and colour, to the desktop's printing service
// (lp), whose refusal (a queue that accepts no jobs, a job turned down) counts as a failure.
// Without lp the toolkit prints and only its own errors are known.
bool PrintDocument(const QTextDocument& document, QPrinter& printer);
// The same for pages that paint draws on the printer.
bool PrintPages(QPrinter& printer, const std::function<void(QPrinter*)>& paint);

}  // namespace velmorix::ui
