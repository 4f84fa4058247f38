#include "ui/platform/accessibility.h"

#include <QAbstractItemView>

namespace velmorix::ui {

namespace {

// A drop-down list: its name, its chosen entry as the value, the entries as its one child,
// and the actions that open and close the entries.
class NamedComboBoxAccessible : public QAccessibleWidget {
 public:
  explicit NamedComboBoxAccessible(QComboBox* box)
      : QAccessibleWidget(box, QAccessible::ComboBox) {}

  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Value ? box()->currentText() : QAccessibleWidget::text(t);
  }
  int childCount() const override { return 1; }
  QAccessibleInterface* child(int index) const override {
    return index == 0 ? QAccessible::queryAccessibleInterface(box()->view()) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child != nullptr && child->object() == box()->view() ? 0 : -1;
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.expandable = true;
    state.expanded = box()->view()->isVisible();
    state.collapsed = !state.expanded;
    return state;
  }
  QStringList actionNames() const override {
    return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& action) override {
    if (action == showMenuAction() || action == pressAction()) {
      if (box()->view()->isVisible())
        box()->hidePopup();
      else
        box()->showPopup();
      return;
    }
    QAccessibleWidget::doAction(action);
  }

 private:
  QComboBox* box() const { return static_cast<QComboBox*>(widget()); }
};

// Present on the bus, as every widget must be, but with no name and never showing.
class DecorationAccessible : public QAccessibleWidget {
 public:
  explicit DecorationAccessible(QLabel* label)
      : QAccessibleWidget(label, QAccessible::StaticText) {}
  QString text(QAccessible::Text /*t*/) const override { return {}; }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.invisible = true;
    return state;
  }
};

}  // namespace

DecorationLabel::DecorationLabel(QWidget* parent) : QLabel(parent) {
  UseAccessibleInterface<DecorationLabel, DecorationAccessible>();
}

NamedComboBox::NamedComboBox(QWidget* parent) : QComboBox(parent) {
  UseAccessibleInterface<NamedComboBox, NamedComboBoxAccessible>();
}

}  // namespace velmorix::ui
