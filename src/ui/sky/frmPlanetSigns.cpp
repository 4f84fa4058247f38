#include "ui/sky/frmPlanetSigns.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "astronomy/sun.h"
#include "tables/sign_tables.h"
#include "ui/platform/colours.h"
#include "ui/platform/look.h"
#include "ui/sky/frmSolarSystem.h"

namespace velmorix::ui {

namespace {

QString SignName(int sign) {
  const std::string_view name = tables::SignName[static_cast<std::size_t>(sign)];
  return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

QLabel* Caption(QWidget* parent, const char* name, const QString& text, const QRect& geometry,
                const QFont& font, const QColor& colour, Qt::Alignment alignment) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setGeometry(geometry);
  label->setFont(font);
  label->setAlignment(alignment | Qt::AlignVCenter);
  SetTextColour(label, colour);
  return label;
}

}  // namespace

frmPlanetSigns::frmPlanetSigns(const chart::ChartResult& result, HelpOpener help, QWidget* owner)
    : QDialog(owner), result_(result), help_(std::move(help)) {
  setObjectName(QStringLiteral("frmPlanetSigns"));
  setWindowTitle(QStringLiteral(" Signs of Planets"));
  SetHelpPage(this, QStringLiteral("planet-signs.html"));
  setWindowFlags(kToolWindowFlags);
  setWindowModality(Qt::WindowModal);
  setAttribute(Qt::WA_DeleteOnClose);
  setAccessibleName(tr("Signs of the planets"));
  setFixedSize(Twips(5955), Twips(3195));
  SetBack(this, colours::kPlanetSignsBack);

  QFont body(QStringLiteral("Arial"));
  body.setPointSizeF(9.75);
  body.setBold(true);
  const QFont tahoma = Tahoma(9.75, kBold);
  struct Row {
    const char* bodyName;
    const char* label;
    const char* inLabel;
    int sign;
  };
  const auto nodeSign = [](double position) { return astronomy::SignOfPosition(position); };
  const Row rows[] = {
      {"Label1", "Moon", "Label11", result.BodySigns[chart::kMoonBody]},
      {"Label2", "Mercury", "Label12", result.BodySigns[1]},
      {"Label3", "Venus", "Label13", result.BodySigns[2]},
      {"Label4", "Mars", "Label14", result.BodySigns[3]},
      {"Label5", "Jupiter", "Label15", result.BodySigns[4]},
      {"Label6", "Saturn", "Label16", result.BodySigns[5]},
      {"Label7", "Uranus", "Label17", result.BodySigns[6]},
      {"Label8", "Neptune", "Label18", result.BodySigns[7]},
      {"Label9", "Pluto", "Label19", result.BodySigns[8]},
      {"Label21", "Moon NN", "Label20", nodeSign(result.NorthNodeSignPosition)},
      {"Label23", "Moon SN", "Label22", nodeSign(result.SouthNodeSignPosition)},
  };
  for (int i = 0; i < 11; ++i) {
    const Row& row = rows[i];
    const int column = i < 6 ? 0 : 1;
    const int y = 12 + (i < 6 ? i : i - 6) * 30;
    const int x = 8 + column * 200;
    Caption(this, row.bodyName, tr(row.label), {x, y, 70, 24}, body, colours::kLightYellow,
            Qt::AlignRight);
    Caption(this, row.inLabel, tr("in"), {x + 76, y, 20, 24}, tahoma, colours::kSilver,
            Qt::AlignLeft);
    auto* value = Caption(this, QStringLiteral("Label10_%1").arg(i).toLatin1().constData(),
                          row.sign >= 1 ? SignName(row.sign) : QStringLiteral("?"),
                          {x + 98, y, 88, 24}, tahoma, colours::kYellow, Qt::AlignLeft);
    value->setAccessibleName(tr("%1 in %2").arg(tr(row.label), value->text()));
  }

  auto* view = new QPushButton(tr("&View Solar System"), this);
  view->setObjectName(QStringLiteral("Command2"));
  view->setGeometry(216, 12 + 5 * 30 - 4, 168, 24);
  view->setAutoDefault(false);
  auto* helpButton = new QPushButton(tr("&Help"), this);
  helpButton->setObjectName(QStringLiteral("Command1"));
  helpButton->setGeometry(216, 12 + 5 * 30 + 24, 168, 24);
  helpButton->setAutoDefault(false);
  connect(helpButton, &QPushButton::clicked, this, [this] {
    if (help_)
      help_(HelpPageOf(this));  // as F1 in this window
  });
  connect(view, &QPushButton::clicked, this, [this] {
    auto* solarSystem = new frmSolarSystem(result_.UniversalBirthTime, help_, this);
    solarSystem->open();
  });
  CentreOn(this, owner);
}

}  // namespace velmorix::ui
