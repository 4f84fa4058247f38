// The printer and save dialogs as a person answers them, for the windows that print and save.
#pragma once

#include <QPrinter>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "ui/platform/file_chooser.h"
#include "ui/platform/printing.h"

namespace velmorix::testing {

// The printer dialog as a person answers it: printing into a PDF file (path) or to a
// printer queue of the test's printer service (queue); the selection when there is one,
// unless "All" is chosen; or cancelling.
class PdfPrinting : public ui::Printing {
 public:
  bool ChoosePrinter(QWidget*, QPrinter& printer, bool hasSelection) override {
    ++asked;
    if (cancel)
      return false;
    if (queue.isEmpty()) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(path);
    } else {
      printer.setPrinterName(queue);
    }
    printer.setPrintRange(hasSelection && !all ? QPrinter::Selection : QPrinter::AllPages);
    printer.setCopyCount(copies);
    return true;
  }
  // The preview draws its pages; here into a PDF file, then it is closed.
  void Preview(QWidget*, QPrinter& printer, const std::function<void(QPrinter*)>& paint) override {
    ++previews;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(previewPath);
    paint(&printer);
  }
  QString path;
  QString queue;
  bool all = false;
  int copies = 1;
  bool cancel = false;
  int asked = 0;
  QString previewPath;
  int previews = 0;
};

// The save dialog as a person answers it: a name typed (or none: cancelled) and a file type
// chosen from those offered.
class AnsweringFiles : public ui::FileChooser {
 public:
  std::optional<Choice> ChooseSaveFile(QWidget*, const QString&, const QString& suggested,
                                       const QStringList& offered) override {
    suggestedPath = suggested;
    types = offered;
    if (path.isEmpty())
      return std::nullopt;
    return Choice{path, offered.value(type)};
  }
  QString path;
  int type = 0;
  QString suggestedPath;
  QStringList types;
};

}  // namespace velmorix::testing
