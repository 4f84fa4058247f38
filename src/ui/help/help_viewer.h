// The help window: one modeless window showing the help pages, reused while it is open.
#pragma once

#include <QPointer>
#include <QString>

class QWidget;

namespace velmorix::ui {

class HelpViewer {
 public:
  // helpFolder holds the pages, usually DocumentFolder() + "/help".
  explicit HelpViewer(QString helpFolder);
  ~HelpViewer();
  HelpViewer(const HelpViewer&) = delete;
  HelpViewer& operator=(const HelpViewer&) = delete;

  // Shows the page (a file name such as "results.html"); a page that is not there shows the
  // index instead.
  void Open(QWidget* owner, const QString& page);

  // The open help window, or null.
  QWidget* Window() const { return window_; }

 private:
  QString folder_;
  QPointer<QWidget> window_;
};

}  // namespace velmorix::ui
