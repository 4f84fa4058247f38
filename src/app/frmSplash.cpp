#include "app/frmSplash.h"

#include <QLabel>
#include <QScreen>

#include "ui/platform/colours.h"
#include "ui/platform/look.h"
#include "velmorix/version.h"

namespace velmorix::app {

frmSplash::frmSplash(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmSplash"));
  setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
  setAccessibleName(tr("Velmorix is starting"));
  ui::SetBack(this, ui::colours::kSplashBack);
  ui::SetTextColour(this, Qt::white);
  setFixedSize(480, 390);

  auto* picture = new QLabel(this);
  picture->setObjectName(QStringLiteral("imgLogo"));
  picture->setPixmap(ui::Picture(QStringLiteral("splash.svg"), {480, 300}));
  picture->setGeometry(0, 0, 480, 300);
  const auto label = [this](const char* name, const QString& text, int y, const QFont& font) {
    auto* l = new QLabel(text, this);
    l->setObjectName(QString::fromLatin1(name));
    l->setFont(font);
    l->setGeometry(16, y, 448, 24);
    l->setAccessibleName(text);
    return l;
  };
  label("lblProductName", QStringLiteral("Velmorix"), 306, ui::Tahoma(16, ui::kBold));
  label("lblProduct", tr("Star Sign and Numerology calculator"), 334, ui::Tahoma(10));
  label("lblPlatform", tr("Linux desktops (X11 and Wayland)"), 358, ui::Tahoma(8.25));
  auto* version = label(
      "lblVersion", QString::fromLatin1(kVersion.data(), static_cast<qsizetype>(kVersion.size())),
      310, ui::Tahoma(10, ui::kBold));
  version->setGeometry(360, 310, 104, 24);
  version->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  if (const QScreen* screen = this->screen()) {
    move(screen->geometry().center() - rect().center());
  }
}

}  // namespace velmorix::app
