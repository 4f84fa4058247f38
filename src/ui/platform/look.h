// Shared look of the windows: twips, colours written as the form designer writes them, the
// fonts, the pictures, and captions that react to clicks.
#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPixmap>
#include <QString>

#include "text/twips.h"

class QAbstractButton;

namespace velmorix::ui {

// A measure of the forms in whole pixels.
inline int Twips(double twips) {
  return qRound(text::PixelsOfTwips(twips));
}

// A colour written &HBBGGRR.
inline QColor FromBgr(unsigned bgr) {
  return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                static_cast<int>((bgr >> 16) & 0xFF));
}

// The program as the desktop knows it: its name, its icon, and the fonts its windows ask
// for (Tahoma and Arial get metric-close stand-ins on a system without them). It sets no
// display name, which the platform would add to the title of every window.
void SetUpApplication();

// A window whose title bar carries no text. An empty title will not do: the platform then
// puts the program's name there.
void SetNoCaption(QWidget* window);

// A small window of its owner: a title bar with a close box, no minimise or maximise box,
// not in the task bar.
inline constexpr Qt::WindowFlags kToolWindowFlags =
    Qt::Tool | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

// Places the window over the middle of its owner; without an owner it stays where it is.
void CentreOn(QWidget* window, const QWidget* owner);

// The windows' usual font at the given size.
struct FontStyle {
  bool bold = false;
  bool italic = false;
};
inline constexpr FontStyle kRegular{};
inline constexpr FontStyle kBold{true, false};
inline constexpr FontStyle kItalic{false, true};
inline constexpr FontStyle kBoldItalic{true, true};
QFont Tahoma(double points, FontStyle style = kRegular);

// A picture of content/pictures (compiled in) drawn at the given size in pixels (times the
// screen's pixel ratio). A picture drawn at build time at that size is used as it is.
QPixmap Picture(const QString& fileName, QSize size);

// The colour of a widget's text, of its background (which it then fills), of a button's face.
void SetTextColour(QWidget* widget, const QColor& colour);
void SetBack(QWidget* widget, const QColor& colour);
void SetButtonBack(QAbstractButton* button, const QColor& colour);

// A caption or picture that reports clicks, also from the keyboard (Space or Enter while it
// has the focus, which Tab gives it).
class ClickLabel : public QLabel {
  Q_OBJECT
 public:
  explicit ClickLabel(QWidget* parent);

 signals:
  void clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace velmorix::ui
