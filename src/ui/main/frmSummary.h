// The summary report window: the whole reading as rich text, printable, to be previewed and
// saved as a file.
#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>

#include "chart/summary_report.h"
#include "richtext/summary_file.h"

class QPushButton;
class QTextEdit;

namespace velmorix::ui {

class FileChooser;
class MessageBoxes;
class Printing;

class frmSummary : public QDialog {
  Q_OBJECT
 public:
  frmSummary(MessageBoxes& messages, Printing& printing, FileChooser& files, QWidget* owner);
  // The report, and the name of the person it is for (the name a saved file is offered).
  void ShowReport(const std::string& rtf, const QString& personName = QString());
  // The birth chart's wheel (an SVG document) that a saved PDF gains on a page of its own;
  // none when empty.
  void SetChartPage(std::string svg) { chartPage_ = std::move(svg); }
  // Prints the selected part of the report, or all of it.
  void Print();
  // Shows the pages as they would print: the selected part, or all of the report.
  void Preview();
  // Saves the whole report as a file of the type the person chooses.
  void SaveAs();

  QTextEdit* RichTextBox1;
  QPushButton* Command1;    // Print, the default button
  QPushButton* cmdPreview;  // Print preview
  QPushButton* cmdSaveAs;   // Save as

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  MessageBoxes& messages_;
  Printing& printing_;
  FileChooser& files_;
  std::string report_;
  std::string chartPage_;
  QString personName_;
};

// Builds the report and shows it in the one summary window, reused while it is open.
class SummaryPresenter {
 public:
  SummaryPresenter(MessageBoxes& messages, Printing& printing, FileChooser& files, QString folder);
  void Show(QWidget* owner, const chart::SummaryInputs& inputs);
  frmSummary* Window() const { return window_; }

 private:
  MessageBoxes& messages_;
  Printing& printing_;
  FileChooser& files_;
  richtext::FolderDocumentLoader loader_;
  QPointer<frmSummary> window_;
};

}  // namespace velmorix::ui
