// A birth put into the main window's boxes as the tests of the windows type it.
#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QString>

#include "ui/main/frmMain.h"

namespace velmorix::testing {

// The name, the day, the month (its place in the list: 1 for January) and the year, and the
// time unless it is left out.
inline void TypeBirth(ui::frmMain& window, const QString& name, const QString& day, int month,
                      const QString& year, const QString& time = {}) {
  window.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(name);
  window.findChild<QLineEdit*>(QStringLiteral("Text2"))->setText(day);
  window.findChild<QComboBox*>(QStringLiteral("Combo1"))->setCurrentIndex(month);
  window.findChild<QLineEdit*>(QStringLiteral("Text4"))->setText(year);
  if (!time.isEmpty()) {
    window.findChild<QLineEdit*>(QStringLiteral("Text12"))->setText(time);
  }
}

}  // namespace velmorix::testing
