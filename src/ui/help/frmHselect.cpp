#include "ui/help/frmHselect.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <utility>

#include "ui/help/frmCredits.h"
#include "ui/platform/look.h"

namespace velmorix::ui {

frmHselect::frmHselect(HelpOpener help, WebBrowser& browser, SystemInfo& systemInfo,
                       MessageBoxes& messages, QWidget* owner)
    : QDialog(owner),
      help_(std::move(help)),
      browser_(browser),
      systemInfo_(systemInfo),
      messages_(messages) {
  setObjectName(QStringLiteral("frmHselect"));
  setWindowFlags(kToolWindowFlags);
  SetNoCaption(this);
  SetHelpPage(this, QStringLiteral("about.html"));
  setAccessibleName(QStringLiteral("Help or About"));
  auto* layout = new QHBoxLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->setContentsMargins(12, 12, 12, 12);
  const auto add = [&](const char* name, const QString& text, const QString& accessible) {
    auto* button = new QPushButton(text, this);
    button->setObjectName(QString::fromLatin1(name));
    button->setAccessibleName(accessible);
    button->setFont(Tahoma(8.25));
    button->setMinimumSize(Twips(1215), Twips(375));
    layout->addWidget(button);
    return button;
  };
  QPushButton* command1 = add("Command1", QStringLiteral("&Help"), QStringLiteral("Help"));
  QPushButton* command2 = add("Command2", QStringLiteral("&About"), QStringLiteral("About"));
  connect(command1, &QPushButton::clicked, this, [this] {
    if (help_) {
      help_(QStringLiteral("index.html"));
    }
    close();
  });
  connect(command2, &QPushButton::clicked, this, &frmHselect::ShowAbout);
}

void frmHselect::ShowAbout() {
  // Each window opens when the one before has closed, through open() and finished, so the
  // event loop never nests.
  auto* about = new frmAbout(browser_, systemInfo_, messages_, this);
  about->setAttribute(Qt::WA_DeleteOnClose);
  connect(about, &QDialog::finished, this, [this] {
    auto* credits = new frmCredits(this);
    credits->setAttribute(Qt::WA_DeleteOnClose);
    connect(credits, &QDialog::finished, this, &QWidget::close);
    credits->open();
  });
  about->open();
}

void OpenHelpAndAbout(QWidget* owner, HelpOpener help, WebBrowser& browser, SystemInfo& systemInfo,
                      MessageBoxes& messages) {
  auto* chooser = new frmHselect(std::move(help), browser, systemInfo, messages, owner);
  chooser->setAttribute(Qt::WA_DeleteOnClose);
  chooser->setWindowModality(Qt::WindowModal);
  chooser->open();
}

}  // namespace velmorix::ui
