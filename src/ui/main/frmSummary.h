// The summary report window: the whole reading as rich text, printable.
#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>

#include "chart/summary_report.h"
#include "richtext/summary_file.h"

class QPushButton;
class QTextEdit;

namespace velmorix::ui {

class MessageBoxes;
class Printing;

class frmSummary : public QDialog {
  Q_OBJECT
 public:
  frmSummary(MessageBoxes& messages, Printing& printing, QWidget* owner);
  void ShowReport(const std::string& rtf);
  // Prints the selected part of the report, or all of it.
  void Print();

  QTextEdit* RichTextBox1;
  QPushButton* Command1;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  MessageBoxes& messages_;
  Printing& printing_;
};

// Builds the report and shows it in the one summary window, reused while it is open.
class SummaryPresenter {
 public:
  SummaryPresenter(MessageBoxes& messages, Printing& printing, QString folder);
  void Show(QWidget* owner, const chart::SummaryInputs& inputs);
  frmSummary* Window() const { return window_; }

 private:
  MessageBoxes& messages_;
  Printing& printing_;
  richtext::FolderDocumentLoader loader_;
  QPointer<frmSummary> window_;
};

}  // namespace velmorix::ui
