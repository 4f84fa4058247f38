// A message box double that behaves like the real one: Show records the message and does
// not return until the box is answered, running a nested event loop meanwhile, as a modal
// box does. The person reading it answers (OK) once the events already waiting have been
// handled, or after answerAfterMs when a test needs the box to stay up a while.
#pragma once

#include <QEventLoop>
#include <QTimer>
#include <functional>
#include <vector>

#include "ui/platform/message_boxes.h"

namespace velmorix::testing {

class ModalMessages : public ui::MessageBoxes {
 public:
  struct Shown {
    QString text;
    Icon icon;
    QString title;
  };

  void Show(QWidget*, const QString& text, Icon icon, const QString& title) override {
    shown.push_back({text, icon, title});
    if (whileShown)
      whileShown();
    QEventLoop box;
    QTimer::singleShot(answerAfterMs, &box, &QEventLoop::quit);
    box.exec();
  }

  QStringList Texts() const {
    QStringList texts;
    for (const Shown& s : shown) texts << s.text;
    return texts;
  }

  std::vector<Shown> shown;
  int answerAfterMs = 0;
  // Runs as the box comes up: what the person sees behind it.
  std::function<void()> whileShown;
};

}  // namespace velmorix::testing
