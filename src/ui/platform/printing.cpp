/*
 * Asks for a printer and shows previews through QtPrinting, and prints through a paint callback.
 * When no lp command applies, it prints to a file or through the toolkit; otherwise it paints a
 * temporary PDF and hands it to lp with the dialog's copies, collation, duplex and colour choices.
 * Success comes back as a bool.
 */
#include "ui/platform/printing.h"

#include <QFileInfo>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>

namespace velmorix::ui {

bool QtPrinting::ChoosePrinter(QWidget* owner, QPrinter& printer, bool hasSelection) {
  QPrintDialog dialog(&printer, owner);
  // Page ranges are not offered; the selection choice appears only when the caller has a
  // selection, and is then chosen in advance.
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, hasSelection);
  if (hasSelection) {
    printer.setPrintRange(QPrinter::Selection);
  }
  return dialog.exec() == QDialog::Accepted;
}

void QtPrinting::Preview(QWidget* owner, QPrinter& printer,
                         const std::function<void(QPrinter*)>& paint) {
  QPrintPreviewDialog dialog(&printer, owner);
  // The preview repaints through the same callback whenever it needs pages.
  QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, paint);
  dialog.exec();
}

bool PrintDocument(const QTextDocument& document, QPrinter& printer) {
  return PrintPages(printer, [&document](QPrinter* pages) { document.print(pages); });
}

bool PrintPages(QPrinter& printer, const std::function<void(QPrinter*)>& paint) {
  // lp is looked for only when printing to a printer, so PDF output to a file takes the first
  // branch.
  const QString submit = printer.outputFormat() == QPrinter::NativeFormat
                             ? QStandardPaths::findExecutable(QStringLiteral("lp"))
                             : QString();
  if (submit.isEmpty()) {
    // Into a file chosen in the dialog, which must then hold something; or, without lp, to
    // the queue through the toolkit, which reports only its own errors.
    const QString file = printer.outputFileName();
    paint(&printer);
    // With a file, success also needs the painting to have left a non-empty file there; with no
    // file name, only the printer's state counts.
    return printer.printerState() != QPrinter::Error &&
           (file.isEmpty() || QFileInfo(file).size() > 0);
  }
  QStringList arguments = {QStringLiteral("-d"), printer.printerName(), QStringLiteral("-t"),
                           QStringLiteral("Velmorix")};
  // A PDF file holds one copy: the queue makes the others.
  arguments << QStringLiteral("-n") << QString::number(printer.copyCount());
  if (printer.collateCopies()) {
    arguments << QStringLiteral("-o") << QStringLiteral("collate=true");
  }
  if (printer.duplex() == QPrinter::DuplexLongSide) {
    arguments << QStringLiteral("-o") << QStringLiteral("sides=two-sided-long-edge");
  } else if (printer.duplex() == QPrinter::DuplexShortSide) {
    arguments << QStringLiteral("-o") << QStringLiteral("sides=two-sided-short-edge");
  }
  if (printer.colorMode() == QPrinter::GrayScale) {
    arguments << QStringLiteral("-o") << QStringLiteral("print-color-mode=monochrome");
  }
  QTemporaryDir folder;
  const QString file = folder.filePath(QStringLiteral("velmorix.pdf"));
  // The native printer is redirected into a PDF inside the temporary folder, which is removed when
  // folder goes out of scope.
  printer.setOutputFileName(file);
  paint(&printer);
  if (printer.printerState() == QPrinter::Error || QFileInfo(file).size() == 0) {
    return false;
  }
  QProcess job;
  job.start(submit, arguments << file);
  // lp gets 30 seconds; a timeout, a crash or a non-zero exit code counts as failure.
  return job.waitForFinished(30000) && job.exitStatus() == QProcess::NormalExit &&
         job.exitCode() == 0;
}

}  // namespace velmorix::ui
