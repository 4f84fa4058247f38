// The one way the program shows a message box, so that tests can record messages instead.
#pragma once

#include <QString>

class QWidget;

namespace velmorix::ui {

class MessageBoxes {
 public:
  enum class Icon { None, Exclamation, Critical, Information };

  virtual ~MessageBoxes() = default;
  // Shows the text with an OK button and returns when the user has closed it.
  virtual void Show(QWidget* owner, const QString& text, Icon icon,
                    const QString& title = QStringLiteral("Velmorix")) = 0;
};

// Message boxes of the desktop.
class QtMessageBoxes : public MessageBoxes {
 public:
  void Show(QWidget* owner, const QString& text, Icon icon, const QString& title) override;
};

}  // namespace velmorix::ui
