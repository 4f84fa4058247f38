#include "ui/platform/help_key.h"

#include <QKeyEvent>
#include <QWidget>

namespace velmorix::ui {

namespace {
constexpr char kHelpPage[] = "velmorixHelpPage";
}

void SetHelpPage(QWidget* window, const QString& page) {
  window->setProperty(kHelpPage, page);
}

QString HelpPageOf(const QWidget* widget) {
  for (const QWidget* window = widget ? widget->window() : nullptr; window != nullptr;
       window = window->parentWidget() ? window->parentWidget()->window() : nullptr) {
    const QString page = window->property(kHelpPage).toString();
    if (!page.isEmpty()) {
      return page;
    }
  }
  return {};
}

HelpKey::HelpKey(HelpOpener opener, QObject* parent)
    : QObject(parent), opener_(std::move(opener)) {}

bool HelpKey::eventFilter(QObject* watched, QEvent* event) {
  // Key presses reach the widget with the focus first; the window system's own window
  // object, which also sees them, is not a widget and is let through.
  if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_F1) {
    return false;
  }
  const QString page = HelpPageOf(qobject_cast<QWidget*>(watched));
  if (page.isEmpty() || !opener_) {
    return false;
  }
  opener_(page);
  return true;
}

}  // namespace velmorix::ui
