/*
 * Shows the summary report in a dialog, prints or previews it, and saves it as a file; a presenter
 * keeps one such dialog and fills it. ShowReport keeps the RTF text as given and parses it into
 * the text box. Print and Preview use that parsed document, or the selected part copied out of it.
 * SaveAs writes the stored RTF in the chosen format, along with any chart page set through
 * SetChartPage. The dialog deletes itself on close and the presenter's QPointer then becomes null,
 * so the next Show builds a fresh window; ShowReport must have run for SaveAs to have anything to
 * write.
 */
#include "ui/main/frmSummary.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QPushButton>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>

#include "richtext/rtf_reader.h"
#include "richtext/summary_file.h"
#include "ui/platform/file_chooser.h"
#include "ui/platform/help_key.h"
#include "ui/platform/look.h"
#include "ui/platform/message_boxes.h"
#include "ui/platform/printing.h"

namespace velmorix::ui {

namespace {

constexpr int kButtonArea = 30;  // pixels below the report for the buttons

// A save-dialog filter and the format it writes. The name is only marked for translation here and
// is translated with tr() when the list is built, so it is looked up in frmSummary's context.
struct FileType {
  const char* name;
  richtext::SummaryFormat format;
};
// The first is offered first.
constexpr FileType kFileTypes[] = {
    {QT_TRANSLATE_NOOP("velmorix::ui::frmSummary", "PDF document (*.pdf)"),
     richtext::SummaryFormat::Pdf},
    {QT_TRANSLATE_NOOP("velmorix::ui::frmSummary", "OpenDocument text (*.odt)"),
     richtext::SummaryFormat::Odt},
    {QT_TRANSLATE_NOOP("velmorix::ui::frmSummary", "Web page (*.html *.htm)"),
     richtext::SummaryFormat::Html},
    {QT_TRANSLATE_NOOP("velmorix::ui::frmSummary", "Rich text (*.rtf)"),
     richtext::SummaryFormat::Rtf},
    {QT_TRANSLATE_NOOP("velmorix::ui::frmSummary", "Plain text (*.txt)"),
     richtext::SummaryFormat::Text},
};

// The text selected in the report, in the report's font, as a document of its own.
void CopySelection(const QTextCursor& cursor, QTextDocument& part) {
  // The default font is copied first, so that fragment text carrying no font of its own prints as
  // it shows in the report.
  part.setDefaultFont(cursor.document()->defaultFont());
  QTextCursor(&part).insertFragment(cursor.selection());
}

}  // namespace

frmSummary::frmSummary(MessageBoxes& messages, Printing& printing, FileChooser& files,
                       QWidget* owner)
    : QDialog(owner), messages_(messages), printing_(printing), files_(files) {
  setObjectName(QStringLiteral("frmSummary"));
  SetHelpPage(this, QStringLiteral("summary.html"));
  setWindowFlags(kToolWindowFlags);
  // Deleted when closed; SummaryPresenter sees this through its QPointer, which becomes null.
  setAttribute(Qt::WA_DeleteOnClose);
  setAccessibleName(tr("Summary of the reading"));
  RichTextBox1 = new QTextEdit(this);
  RichTextBox1->setObjectName(QStringLiteral("RichTextBox1"));
  RichTextBox1->setReadOnly(true);
  // Read-only but selectable by mouse and keys, so a part can be selected for Print and Preview
  // without the text being editable.
  RichTextBox1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  RichTextBox1->setAccessibleName(tr("Summary text"));
  RichTextBox1->document()->setDefaultFont(Tahoma(9));
  // The report is shown black on white whatever palette the platform style gives.
  QPalette palette = RichTextBox1->palette();
  palette.setColor(QPalette::Base, Qt::white);
  palette.setColor(QPalette::Text, Qt::black);
  RichTextBox1->setPalette(palette);
  Command1 = new QPushButton(tr("Print"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  // Print is the default button, while Preview and Save as are not auto-default, so Enter in the
  // dialog prints.
  Command1->setDefault(true);
  Command1->setAccessibleName(tr("Print the summary"));
  connect(Command1, &QPushButton::clicked, this, &frmSummary::Print);
  cmdPreview = new QPushButton(tr("Pre&view..."), this);
  cmdPreview->setObjectName(QStringLiteral("cmdPreview"));
  cmdPreview->setAutoDefault(false);
  cmdPreview->setAccessibleName(tr("Preview the printed summary"));
  connect(cmdPreview, &QPushButton::clicked, this, &frmSummary::Preview);
  cmdSaveAs = new QPushButton(tr("Save &as..."), this);
  cmdSaveAs->setObjectName(QStringLiteral("cmdSaveAs"));
  cmdSaveAs->setAutoDefault(false);
  cmdSaveAs->setAccessibleName(tr("Save the summary as a file"));
  connect(cmdSaveAs, &QPushButton::clicked, this, &frmSummary::SaveAs);
  // Tab runs from the report through Preview and Save as to Print, the order in which the buttons
  // stand left to right.
  setTabOrder(RichTextBox1, cmdPreview);
  setTabOrder(cmdPreview, cmdSaveAs);
  setTabOrder(cmdSaveAs, Command1);
  resize(Twips(9150), Twips(5085));
  CentreOn(this, owner);
}

// Gives the report everything but the bottom kButtonArea pixels, clamped at 0 for a very small
// window, and lines the three buttons up in that strip.
void frmSummary::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  RichTextBox1->setGeometry(0, 0, width(), std::max(0, height() - kButtonArea));
  // Right to left: Print, Save as, Preview.
  int right = width() - Twips(190);
  // Each button is Twips(1400) wide with Twips(120) between them, the first ending Twips(190) from
  // the right edge; each is 24 pixels high, 3 pixels below the report. Left edges are clamped at
  // 0, so on a narrow window the buttons pile up at the left instead of leaving the window.
  for (QPushButton* button : {Command1, cmdSaveAs, cmdPreview}) {
    right -= Twips(1400);
    button->setGeometry(std::max(0, right), std::max(0, height() - kButtonArea + 3), Twips(1400),
                        kButtonArea - 6);
    right -= Twips(120);
  }
}

void frmSummary::ShowReport(const std::string& rtf, const QString& personName) {
  // The RTF is kept exactly as given for SaveAs, and the name is kept for the save dialog; the
  // displayed document is parsed from the same text.
  report_ = rtf;
  personName_ = personName;
  richtext::ReadRtf(rtf, *RichTextBox1->document());
}

// With a selection, the preview shows only the selected part, copied into a document of its own
// with the report's font; with none, it shows the whole report.
void frmSummary::Preview() {
  QPrinter printer;
  const QTextCursor cursor = RichTextBox1->textCursor();
  printing_.Preview(this, printer, [this, &cursor](QPrinter* pages) {
    if (!cursor.hasSelection()) {
      RichTextBox1->document()->print(pages);
      return;
    }
    QTextDocument part;
    CopySelection(cursor, part);
    part.print(pages);
  });
}

void frmSummary::SaveAs() {
  // The filters are built in kFileTypes order, so the index of the chosen filter is also a
  // position in kFileTypes.
  std::vector<SaveType> types;
  for (const FileType& type : kFileTypes) {
    QStringList endings;
    for (const std::string_view ending : richtext::ExtensionsOf(type.format)) {
      endings.append(QString::fromLatin1(ending.data(), static_cast<qsizetype>(ending.size())));
    }
    types.push_back({tr(type.name), endings});
  }
  const std::optional<SavePlace> place = ChooseSavePlace(
      files_, this, tr("Save the summary as"), personName_, tr("Velmorix reading"), types);
  // Nothing is written when the person cancels the save dialog.
  if (!place) {
    return;
  }
  const QString& path = place->path;
  const richtext::SummaryFormat format = kFileTypes[place->type].format;
  // A pipe that no program reads is refused: waiting for a reader would freeze the window.
  const std::optional<std::string> reason = richtext::WriteSummaryFile(
      report_, path.toStdString(), format, richtext::UnreadPipe::Refuse, chartPage_);
  // A returned reason means the write failed; it is shown after the native form of the path, in
  // one exclamation box.
  if (reason) {
    messages_.Show(this,
                   tr("The summary could not be saved as %1.\n%2.")
                       .arg(QDir::toNativeSeparators(path), QString::fromStdString(*reason)),
                   MessageBoxes::Icon::Exclamation);
  }
}

void frmSummary::Print() {
  QPrinter printer;
  const QTextCursor cursor = RichTextBox1->textCursor();
  // Whether text is selected is passed to the printer dialog; the selection alone is printed only
  // if there was one and the person chose it there.
  const bool selection = cursor.hasSelection();
  if (!printing_.ChoosePrinter(this, printer, selection)) {
    return;
  }
  // The person's choice in the dialog: the selection, or the whole report.
  QTextDocument part;
  const bool printSelection = selection && printer.printRange() == QPrinter::Selection;
  if (printSelection) {
    CopySelection(cursor, part);
  }
  // A failed print is reported in one critical message box.
  if (!PrintDocument(printSelection ? part : *RichTextBox1->document(), printer)) {
    messages_.Show(this, QStringLiteral("An error occurred whilst printing"),
                   MessageBoxes::Icon::Critical);
  }
}

SummaryPresenter::SummaryPresenter(MessageBoxes& messages, Printing& printing, FileChooser& files,
                                   QString folder)
    : messages_(messages), printing_(printing), files_(files), loader_(folder.toStdString()) {}

// The window is created on first use, and again after it has been closed and deleted. It is shown
// and raised before the report is built, so that load errors have it as their parent.
void SummaryPresenter::Show(QWidget* owner, const chart::SummaryInputs& inputs) {
  if (!window_) {
    window_ = new frmSummary(messages_, printing_, files_, owner);
  }
  window_->show();
  window_->raise();
  window_->activateWindow();  // the keys (Esc, F1) go to the report, as to the viewer
  // The title is the person's name followed by one space.
  window_->setWindowTitle(QString::fromStdString(inputs.name) + QLatin1Char(' '));
  const chart::SummaryReport report = chart::BuildSummaryReport(inputs, loader_);
  // One message box appears for each file that failed to load; the report is still shown
  // afterwards with whatever did load.
  for (std::size_t i = 0; i < report.failedLoads.size(); ++i) {
    messages_.Show(window_, QStringLiteral("An error occurred whilst opening a file"),
                   MessageBoxes::Icon::Critical);
  }
  window_->ShowReport(report.rtf, QString::fromStdString(inputs.name));
}

}  // namespace velmorix::ui
