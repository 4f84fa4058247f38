// What a screen reader is told where the toolkit's own accessible interfaces fall short.
#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>
#include <QLatin1StringView>

namespace velmorix::ui {

// Gives widgets of class Widget the accessible interface Interface (built from the widget).
// Call it before the first widget of that class is shown; it registers itself once.
template <typename Widget, typename Interface>
void UseAccessibleInterface() {
  static const bool registered = [] {
    QAccessible::installFactory(
        [](const QString& className, QObject* object) -> QAccessibleInterface* {
          if (className != QLatin1StringView(Widget::staticMetaObject.className()))
            return nullptr;
          return new Interface(static_cast<Widget*>(object));
        });
    return true;
  }();
  (void)registered;
}

// A drop-down list announced by its own name ("Month of birth") with the chosen entry as its
// value. The toolkit announces a list by its chosen entry alone ("November").
class NamedComboBox : public QComboBox {
  Q_OBJECT
 public:
  explicit NamedComboBox(QWidget* parent);
};

// A caption that only decorates: a control nearby says what it shows (a shadow, the parts
// of a value that a scroll bar announces). A screen reader skips it.
class DecorationLabel : public QLabel {
  Q_OBJECT
 public:
  explicit DecorationLabel(QWidget* parent);
};

}  // namespace velmorix::ui
