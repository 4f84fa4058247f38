// A window's control by its object name, as the tests reach them; a name the window does
// not have stops the test at once.
#pragma once

#include <QWidget>

namespace velmorix::testing {

template <typename T = QWidget>
T* Control(const QWidget* window, const char* name) {
  auto* widget = window->findChild<T*>(QString::fromLatin1(name));
  if (!widget)
    qFatal("no control %s", name);
  return widget;
}

}  // namespace velmorix::testing
