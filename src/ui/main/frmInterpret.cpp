#include "ui/main/frmInterpret.h"

#include <QFile>
#include <QTextEdit>

#include "richtext/rtf_reader.h"
#include "tables/number_tables.h"
#include "ui/platform/colours.h"
#include "ui/platform/help_key.h"
#include "ui/platform/look.h"
#include "ui/platform/message_boxes.h"

namespace velmorix::ui {

frmInterpret::frmInterpret(int mode, QWidget* owner) : QDialog(owner) {
  setObjectName(QStringLiteral("frmInterpret"));
  SetHelpPage(this, QStringLiteral("documents.html"));
  setWindowFlags(kToolWindowFlags);
  setAttribute(Qt::WA_DeleteOnClose);
  setAccessibleName(tr("Interpretation"));
  RichTextBox1 = new QTextEdit(this);
  RichTextBox1->setObjectName(QStringLiteral("RichTextBox1"));
  RichTextBox1->setReadOnly(true);
  RichTextBox1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  RichTextBox1->setAccessibleName(tr("Interpretation text"));
  RichTextBox1->document()->setDefaultFont(Tahoma(9.75));
  QPalette palette = RichTextBox1->palette();
  palette.setColor(QPalette::Base,
                   mode == 1 ? colours::kLifePathDocumentBack : colours::kNumberDocumentBack);
  palette.setColor(QPalette::Text, Qt::white);
  RichTextBox1->setPalette(palette);
  resize(Twips(9150), Twips(5085));
  CentreOn(this, owner);
}

void frmInterpret::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // The text fills the window below its frame; it never becomes negative.
  RichTextBox1->setGeometry(0, 0, std::max(0, width()), std::max(0, height()));
}

DocumentViewer::DocumentViewer(MessageBoxes& messages, QString folder)
    : messages_(messages), folder_(std::move(folder)) {}

void DocumentViewer::OpenNumberDocument(QWidget* owner, int number, int mode) {
  if (number <= 0) {
    return;
  }
  iMode_ = mode;
  Open(owner, QString::number(number) + QStringLiteral(".rtf"),
       QStringLiteral("The meaning of the Number %1...").arg(number));
}

void DocumentViewer::OpenSignDocument(QWidget* owner, const QString& sign) {
  Open(owner, sign + QStringLiteral(".rtf"),
       QStringLiteral(" - The Sign ") + sign + QStringLiteral(" -"));
}

void DocumentViewer::OpenDecanDocument(QWidget* owner, int decanIndex, int mode) {
  const auto index = static_cast<std::size_t>(decanIndex);
  QString name = QString::fromUtf8(tables::DecanName[index].data(),
                                   static_cast<qsizetype>(tables::DecanName[index].size()));
  if (name.right(4).toUpper() == QStringLiteral("CUSP")) {
    name.prepend(QStringLiteral("the "));
  }
  iMode_ = mode;
  Open(owner,
       QString::fromLatin1(tables::DecanFile[index].data(),
                           static_cast<qsizetype>(tables::DecanFile[index].size())),
       QStringLiteral("The meaning of ") + name + QStringLiteral("..."));
}

void DocumentViewer::Open(QWidget* owner, const QString& fileName, const QString& caption) {
  if (!window_) {
    window_ = new frmInterpret(iMode_, owner);
  }
  window_->show();
  window_->raise();
  window_->activateWindow();

  QFile file(folder_ + QLatin1Char('/') + fileName);
  if (!file.open(QIODevice::ReadOnly)) {
    messages_.Show(window_, QStringLiteral("An error occurred whilst opening a file"),
                   MessageBoxes::Icon::Critical);
    return;
  }
  const QByteArray rtf = file.readAll();
  richtext::ReadRtf(std::string_view(rtf.constData(), static_cast<std::size_t>(rtf.size())),
                    *window_->RichTextBox1->document());
  window_->setWindowTitle(caption);
}

}  // namespace velmorix::ui
