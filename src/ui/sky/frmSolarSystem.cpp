#include "ui/sky/frmSolarSystem.h"

#include <QCheckBox>
#include <QDateTime>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "text/twips.h"
#include "ui/platform/colours.h"
#include "ui/platform/look.h"

namespace velmorix::ui {

namespace {

// Ring colours 1..9, written &HBBGGRR.
constexpr unsigned kRingColours[10] = {0,          0x001B74BB, 0x001010C0, 0x00B54040, 0x000122BA,
                                       0x0050609F, 0x000040B0, 0x00701010, 0x00800035, 0x00304060};
constexpr int kPanelTwips = 2500;  // the panel of controls on the right
const char* const kTips[11] = {"Earth",  "Mercury", "Venus", "Mars",     "Jupiter", "Saturn",
                               "Uranus", "Neptune", "Pluto", "The Moon", "Sun"};

// An angle in whole degrees, 0 to 359.
int WholeDegrees(float angle) {
  const int degrees = qRound(angle) % 360;
  return degrees < 0 ? degrees + 360 : degrees;
}

QString TimeText(const astronomy::DateTime& t) {
  const astronomy::CalendarFields f = t.Fields();
  const QDateTime when(QDate(f.year, f.month, f.day), QTime(f.hour, f.minute, f.second));
  return QLocale().toString(when, QLocale::ShortFormat);
}

}  // namespace

SolarSystemPicture::SolarSystemPicture(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Picture1"));
  setAccessibleName(tr("Drawing of the solar system"));
}

void SolarSystemPicture::SetLayout(const chart::SolarSystemLayout& layout, bool whiteBackground) {
  layout_ = layout;
  white_ = whiteBackground;
  update();
}

void SolarSystemPicture::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), white_ ? Qt::white : Qt::black);
  painter.setRenderHint(QPainter::Antialiasing);
  const QPointF ringCentre(text::PixelsOfTwips(layout_.centre.left),
                           text::PixelsOfTwips(layout_.centre.top));
  for (int k = 1; k <= 9; ++k) {
    painter.setPen(QPen(FromBgr(kRingColours[k]), 1.2));
    const double r = text::PixelsOfTwips(layout_.ringRadius[static_cast<std::size_t>(k)]);
    painter.drawEllipse(ringCentre, r, r);
  }
}

frmSolarSystem::frmSolarSystem(const astronomy::DateTime& universalTime, HelpOpener help,
                               QWidget* owner)
    : QDialog(owner), angles_(chart::ViewAngles(universalTime)), help_(std::move(help)) {
  setObjectName(QStringLiteral("frmSolarSystem"));
  setWindowTitle(QStringLiteral(" ") + TimeText(universalTime));
  SetHelpPage(this, QStringLiteral("solar-system.html"));
  setWindowFlags(kToolWindowFlags | Qt::WindowMaximizeButtonHint);
  setWindowModality(Qt::WindowModal);
  setAttribute(Qt::WA_DeleteOnClose);
  setAccessibleName(tr("Solar system at the moment of birth"));
  setMinimumSize(Twips(8500), Twips(6900));
  SetBack(this, Qt::black);
  SetTextColour(this, colours::kLightYellow);

  Picture1 = new SolarSystemPicture(this);
  for (std::size_t i = 0; i < Image1.size(); ++i) {
    const int size = i == 10 ? 27 : (i == 9 ? 9 : 16);  // 405, 135 and 240 twips
    auto* picture = new QLabel(Picture1);
    picture->setObjectName(QStringLiteral("Image1_%1").arg(i));
    picture->setPixmap(
        Picture(QString::asprintf("body-%02d.svg", static_cast<int>(i)), {size, size}));
    picture->resize(size, size);
    picture->setToolTip(tr(kTips[i]));
    picture->setAccessibleName(tr(kTips[i]));
    if (i < 10) {  // the Sun stands still in the middle
      picture->setAccessibleDescription(
          tr("%1 degrees round its circle, clockwise from the top").arg(WholeDegrees(angles_[i])));
    }
    picture->setVisible(i != 9);
    Image1[i] = picture;
  }

  Check1 = new QCheckBox(tr("Show Moon"), this);
  Check1->setObjectName(QStringLiteral("Check1"));
  Check2 = new QCheckBox(tr("White background"), this);
  Check2->setObjectName(QStringLiteral("Check2"));
  for (QCheckBox* box : {Check1, Check2}) {
    SetTextColour(box, colours::kLightYellow);
  }
  Frame1 = new QGroupBox(tr("PLANETS"), this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  auto* list = new QVBoxLayout(Frame1);
  for (const char* line :
       {"(Inner-most to Outer- most)", "1. Mercury", "2. Venus", "3. Earth", "4. Mars",
        "5. Jupiter", "6. Saturn", "7. Uranus", "8. Neptune", "9. Pluto"}) {
    auto* label = new QLabel(tr(line), Frame1);
    label->setWordWrap(true);
    list->addWidget(label);
  }
  Command2 = new QPushButton(tr("&Help"), this);
  Command2->setObjectName(QStringLiteral("Command2"));
  Command2->setAutoDefault(false);

  connect(Check1, &QCheckBox::toggled, this, [this](bool on) { Image1[9]->setVisible(on); });
  connect(Check2, &QCheckBox::toggled, this, [this] { Redraw(); });
  connect(Command2, &QPushButton::clicked, this, [this] {
    if (help_)
      help_(HelpPageOf(this));  // as F1 in this window
  });

  resize(Twips(9600), Twips(7200));
  CentreOn(this, owner);
}

void frmSolarSystem::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  const int panel = Twips(kPanelTwips);
  Picture1->setGeometry(0, 0, std::max(0, width() - panel), height());
  Frame1->setGeometry(width() - panel, 8, panel - 8, 262);
  Check1->setGeometry(width() - panel + Twips(120), 282, panel - 16, 20);
  Check2->setGeometry(width() - panel + Twips(120), 306, panel - 16, 20);
  Command2->setGeometry(width() - panel + Twips(480), 340, panel - Twips(960), 26);
  Redraw();
}

void frmSolarSystem::Redraw() {
  // The drawing works in whole twips.
  const int viewWidth = static_cast<int>(text::TwipsOfPixels(Picture1->width()));
  // The window's height counts its title bar and borders, 390 twips as the viewer and the
  // summary count them, so the rings sit in the middle of the picture.
  const int viewHeight = static_cast<int>(text::TwipsOfPixels(height())) + 390 - 500;
  const chart::SolarSystemLayout layout = chart::LayOutSolarSystem(angles_, viewWidth, viewHeight);
  Picture1->SetLayout(layout, Check2->isChecked());
  for (std::size_t i = 0; i < Image1.size(); ++i) {
    Image1[i]->move(qRound(text::PixelsOfTwips(layout.pictures[i].left)),
                    qRound(text::PixelsOfTwips(layout.pictures[i].top)));
  }
}

}  // namespace velmorix::ui
