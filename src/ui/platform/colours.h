// Every colour of the windows, named once and written &HBBGGRR as the forms write them.
#pragma once

#include <QColor>

#include "ui/platform/look.h"

namespace velmorix::ui::colours {

// Captions and values on dark backgrounds.
inline const QColor kLightYellow = FromBgr(0xC0FFFF);
inline const QColor kPaleYellow = FromBgr(0x80FFFF);
inline const QColor kYellow = FromBgr(0x00FFFF);
inline const QColor kSilver = FromBgr(0xC0C0C0);
inline const QColor kBrightGreen = FromBgr(0x00FF00);

// The main window.
inline const QColor kMainBack = FromBgr(0xC000C0);
inline const QColor kResultsBack = FromBgr(0x740068);
inline const QColor kSunPanelBack = FromBgr(0x60004E);
inline const QColor kCardFrame = FromBgr(0x46003C);
inline const QColor kCaption = FromBgr(0xFFE2FF);
inline const QColor kValue = FromBgr(0x96FFFF);
inline const QColor kDayTitle = FromBgr(0x78F0FF);
inline const QColor kLatitude = FromBgr(0x80FF80);
inline const QColor kBarShadow = FromBgr(0x404040);
inline const QColor kButtonEnabled = FromBgr(0xFFC0C0);
inline const QColor kButtonDisabled = kSilver;

// The other windows.
inline const QColor kSplashBack = FromBgr(0x808080);
inline const QColor kPopupGreen = FromBgr(0x008000);
inline const QColor kNumberDocumentBack = FromBgr(0x408000);
inline const QColor kLifePathDocumentBack = FromBgr(0xC00000);
inline const QColor kPickerBack = FromBgr(0xC00000);
inline const QColor kPickerBand = FromBgr(0x700000);
inline const QColor kPlanetSignsBack = FromBgr(0x800000);

}  // namespace velmorix::ui::colours
