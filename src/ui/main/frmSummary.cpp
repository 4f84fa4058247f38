#include "ui/main/frmSummary.h"

#include <QFile>
#include <QPrinter>
#include <QPushButton>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>

#include "richtext/rtf_reader.h"
#include "ui/platform/help_key.h"
#include "ui/platform/look.h"
#include "ui/platform/message_boxes.h"
#include "ui/platform/printing.h"

namespace velmorix::ui {

namespace {
constexpr int kButtonArea = 30;  // pixels below the report for the Print button
}

frmSummary::frmSummary(MessageBoxes& messages, Printing& printing, QWidget* owner)
    : QDialog(owner), messages_(messages), printing_(printing) {
  setObjectName(QStringLiteral("frmSummary"));
  SetHelpPage(this, QStringLiteral("summary.html"));
  setWindowFlags(kToolWindowFlags);
  setAttribute(Qt::WA_DeleteOnClose);
  setAccessibleName(tr("Summary of the reading"));
  RichTextBox1 = new QTextEdit(this);
  RichTextBox1->setObjectName(QStringLiteral("RichTextBox1"));
  RichTextBox1->setReadOnly(true);
  RichTextBox1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  RichTextBox1->setAccessibleName(tr("Summary text"));
  RichTextBox1->document()->setDefaultFont(Tahoma(9));
  QPalette palette = RichTextBox1->palette();
  palette.setColor(QPalette::Base, Qt::white);
  palette.setColor(QPalette::Text, Qt::black);
  RichTextBox1->setPalette(palette);
  Command1 = new QPushButton(tr("Print"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  Command1->setDefault(true);
  Command1->setAccessibleName(tr("Print the summary"));
  connect(Command1, &QPushButton::clicked, this, &frmSummary::Print);
  resize(Twips(9150), Twips(5085));
  CentreOn(this, owner);
}

void frmSummary::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  RichTextBox1->setGeometry(0, 0, width(), std::max(0, height() - kButtonArea));
  Command1->setGeometry(std::max(0, width() - Twips(1590)), std::max(0, height() - kButtonArea + 3),
                        Twips(1400), kButtonArea - 6);
}

void frmSummary::ShowReport(const std::string& rtf) {
  richtext::ReadRtf(rtf, *RichTextBox1->document());
}

void frmSummary::Print() {
  QPrinter printer;
  const QTextCursor cursor = RichTextBox1->textCursor();
  const bool selection = cursor.hasSelection();
  if (!printing_.ChoosePrinter(this, printer, selection)) {
    return;
  }
  // The person's choice in the dialog: the selection, or the whole report.
  QTextDocument part;
  const bool printSelection = selection && printer.printRange() == QPrinter::Selection;
  if (printSelection) {
    part.setDefaultFont(RichTextBox1->document()->defaultFont());
    QTextCursor(&part).insertFragment(cursor.selection());
  }
  if (!PrintDocument(printSelection ? part : *RichTextBox1->document(), printer)) {
    messages_.Show(this, QStringLiteral("An error occurred whilst printing"),
                   MessageBoxes::Icon::Critical);
  }
}

SummaryPresenter::SummaryPresenter(MessageBoxes& messages, Printing& printing, QString folder)
    : messages_(messages), printing_(printing), loader_(folder.toStdString()) {}

void SummaryPresenter::Show(QWidget* owner, const chart::SummaryInputs& inputs) {
  if (!window_) {
    window_ = new frmSummary(messages_, printing_, owner);
  }
  window_->show();
  window_->raise();
  window_->activateWindow();  // the keys (Esc, F1) go to the report, as to the viewer
  window_->setWindowTitle(QString::fromStdString(inputs.name) + QLatin1Char(' '));
  const chart::SummaryReport report = chart::BuildSummaryReport(inputs, loader_);
  for (std::size_t i = 0; i < report.failedLoads.size(); ++i) {
    messages_.Show(window_, QStringLiteral("An error occurred whilst opening a file"),
                   MessageBoxes::Icon::Critical);
  }
  window_->ShowReport(report.rtf);
}

}  // namespace velmorix::ui
