// A message box double that behaves like the real one: Show records the message and does
// not return until the box is answered, running a nested event loop meanwhile, as a modal
// box does. The person reading it answers at once (OK), once the events already waiting
// have been handled.
#pragma once

#include <QEventLoop>
#include <QTimer>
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
    QEventLoop box;
    QTimer::singleShot(0, &box, &QEventLoop::quit);
    box.exec();
  }

  QStringList Texts() const {
    QStringList texts;
    for (const Shown& s : shown) texts << s.text;
    return texts;
  }

  std::vector<Shown> shown;
};

}  // namespace velmorix::testing
