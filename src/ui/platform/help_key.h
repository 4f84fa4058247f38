// Opening a window's help page, from its Help button or the F1 key.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QWidget;

namespace velmorix::ui {

// Opens a help page by its file name; empty where no help is wired.
using HelpOpener = std::function<void(const QString& page)>;

// Gives a window its help page, which F1 opens anywhere in it. A window without a page of
// its own (a message box, say) opens the page of the window that owns it.
void SetHelpPage(QWidget* window, const QString& page);

// The page of the window that holds the widget, or of the nearest owner with one; empty
// when there is none.
QString HelpPageOf(const QWidget* widget);

// The program's one handler of the F1 key. Installed on the application, it opens the help
// page of the window that has the keyboard focus, whichever window that is.
class HelpKey : public QObject {
 public:
  explicit HelpKey(HelpOpener opener, QObject* parent = nullptr);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  HelpOpener opener_;
};

}  // namespace velmorix::ui
