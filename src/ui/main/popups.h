// The three small explanation windows: a value with its meaning, a general note on a
// heading, and the birthday's strengths, weaknesses and meditation. Each is modal over its
// owner, closes on Esc, and is deleted when closed.
#pragma once

#include <QDialog>

#include "chart/interpretations.h"

class QLabel;

namespace velmorix::ui {

class frmMAInfo : public QDialog {
  Q_OBJECT
 public:
  explicit frmMAInfo(QWidget* owner);
  void Show(const chart::PopupText& text);

 private:
  QLabel* title_;
  QLabel* body_;
};

class frmGInfo : public QDialog {
  Q_OBJECT
 public:
  explicit frmGInfo(QWidget* owner);
  void Show(const QString& note);

 private:
  QLabel* body_;
};

class frmDayInfo : public QDialog {
  Q_OBJECT
 public:
  explicit frmDayInfo(QWidget* owner);
  void Show(const chart::BirthdayText& text);

 private:
  QLabel* strengths_;
  QLabel* weaknesses_;
  QLabel* meditation_;
};

}  // namespace velmorix::ui
