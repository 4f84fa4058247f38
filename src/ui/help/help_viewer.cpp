#include "ui/help/help_viewer.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>
#include <utility>

#include "ui/platform/help_key.h"

namespace velmorix::ui {

namespace {

// The page's file, the index when the page is missing, or empty when neither is there.
QString PageFile(const QString& folder, const QString& page) {
  const QDir dir(folder);
  for (const QString& name : {page, QStringLiteral("index.html")}) {
    const QFileInfo info(dir.filePath(name));
    if (!name.isEmpty() && info.isFile()) {
      return info.absoluteFilePath();
    }
  }
  return {};
}

// Esc closes the window; the page passes on the keys it does not use.
class HelpWindow : public QWidget {
 public:
  HelpWindow() : QWidget(nullptr, Qt::Window) {}

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Escape) {
      close();
      return;
    }
    QWidget::keyPressEvent(event);
  }
};

}  // namespace

HelpViewer::HelpViewer(QString helpFolder) : folder_(std::move(helpFolder)) {}

HelpViewer::~HelpViewer() {
  delete window_.data();
}

void HelpViewer::Open(QWidget* owner, const QString& page) {
  if (!window_) {
    // Without a parent, so that a modal window over the owner (the About box asking for
    // help) does not block the help window too.
    auto* window = new HelpWindow;
    window->setObjectName(QStringLiteral("frmHelp"));
    window->setWindowTitle(QStringLiteral("Velmorix Help"));
    SetHelpPage(window, QStringLiteral("index.html"));
    window->setAccessibleName(QStringLiteral("Velmorix Help"));
    window->setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* browser = new QTextBrowser(window);
    browser->setObjectName(QStringLiteral("Browser"));
    browser->setAccessibleName(QStringLiteral("Help page"));
    browser->setSearchPaths({folder_});
    // The pages link to each other; anything else belongs in the user's browser.
    browser->setOpenExternalLinks(true);
    layout->addWidget(browser);
    window->resize(640, 560);
    if (owner) {
      const QWidget* top = owner->window();
      window->move(top->frameGeometry().topLeft() + QPoint(40, 40));
    }
    window_ = window;
  }
  auto* browser = window_->findChild<QTextBrowser*>(QStringLiteral("Browser"));
  const QString file = PageFile(folder_, page);
  if (file.isEmpty()) {
    browser->setHtml(QStringLiteral("<p>This help page is missing.</p>"));
  } else if (const QUrl url = QUrl::fromLocalFile(file); browser->source() == url) {
    // The same page again: the missing-page text may have replaced it in the meantime.
    browser->reload();
  } else {
    browser->setSource(url);
  }
  window_->show();
  window_->raise();
  window_->activateWindow();
}

}  // namespace velmorix::ui
