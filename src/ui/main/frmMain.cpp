#include "ui/main/frmMain.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "chart/balance.h"
#include "chart/leading_number.h"
#include "chart/parse_birth_details.h"
#include "chart/sky_layout.h"
#include "tables/birthday_tables.h"
#include "tables/number_tables.h"
#include "tables/sign_tables.h"
#include "text/ascii.h"
#include "ui/main/popups.h"
#include "ui/platform/colours.h"
#include "ui/platform/help_key.h"
#include "ui/platform/look.h"
#include "ui/platform/message_boxes.h"

namespace velmorix::ui {

FocusSelectLineEdit::FocusSelectLineEdit(int selectLength, QWidget* parent)
    : QLineEdit(parent), selectLength_(selectLength) {}

void FocusSelectLineEdit::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  const auto select = [this] {
    setSelection(0, std::min(selectLength_, static_cast<int>(text().size())));
  };
  if (event->reason() == Qt::MouseFocusReason) {
    QTimer::singleShot(0, this, select);  // after the click has placed the cursor
  } else {
    select();
  }
}

namespace {

// Colours of the window, written as the form designer writes them.
using colours::kButtonDisabled;
using colours::kButtonEnabled;

QString Number(long long value) {
  return QString::number(value);
}
QString NumberOrEmpty(long long value) {
  return value != 0 ? QString::number(value) : QString();
}
QString Upper(std::string_view text) {
  return QString::fromStdString(text::ToUpperAscii(text));
}
QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString PictureName(const char* stem, int index) {
  return QString::asprintf("%s-%02d.svg", stem, index);
}

bool NameIsBlank(const QString& name) {
  return chart::NameIsBlank(name.toStdString());
}

MessageBoxes::Icon IconOf(chart::MessageIcon icon) {
  return icon == chart::MessageIcon::Exclamation ? MessageBoxes::Icon::Exclamation
                                                 : MessageBoxes::Icon::None;
}

}  // namespace

frmMain::frmMain(MessageBoxes& messages, QWidget* parent) : QWidget(parent), messages_(messages) {
  setObjectName(QStringLiteral("frmMain"));
  setWindowTitle(QStringLiteral(" Velmorix"));
  SetHelpPage(this, QStringLiteral("main-window.html"));
  setAccessibleName(tr("Velmorix: star signs and numerology"));
  setFixedSize(Twips(10050), Twips(7620));
  // A fixed window: minimise and close, no maximise button.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  SetBack(this, colours::kMainBack);
  setFont(Tahoma(8.25));

  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(350);

  BuildInputArea();
  BuildResultsArea();
  BuildSunPanel();
  BuildBars();
  ConnectEvents();
  DescribeControls();
  Clear();  // which also gives every control its accessible name and description
  Combo1->setCurrentIndex(-1);  // at start no month is chosen, not even the blank entry
  SetLatitudeCaption(QStringLiteral("0\u00B0"));
}

void frmMain::ConnectEvents() {
  // Tab follows the inputs in the order a birth is written, then the commands, then the
  // results that explain themselves.
  const QList<QWidget*> order = {
      Text1,    Text2,    Combo1,   Text4,    Text12,    VScroll2, VScroll1, Command5, Command1,
      Command2, Command8, Command6, Command7, Command10, cmdChart, Command9, Text3,    Text5,
      Text6,    Text7,    Text14,   Text13,   Picture2,  Label3,   Label9,   Label26,  Label27,
      Label31,  Label29,  Label4,   Label37,  Label39,   Picture1, Label25,  Image1};
  for (qsizetype i = 1; i < order.size(); ++i) {
    setTabOrder(order[i - 1], order[i]);
  }
  connect(Command1, &QPushButton::clicked, this, &frmMain::CalculateChart);
  connect(Command2, &QPushButton::clicked, this, &frmMain::Clear);
  connect(Command5, &QPushButton::clicked, this, &frmMain::latitudePickerRequested);
  connect(Command6, &QPushButton::clicked, this, &frmMain::savedNameSelectionRequested);
  connect(Command7, &QPushButton::clicked, this, &frmMain::saveNameRequested);
  connect(Command8, &QPushButton::clicked, this, &frmMain::planetSignsRequested);
  connect(Command9, &QPushButton::clicked, this, &frmMain::helpChooserRequested);
  connect(Command10, &QPushButton::clicked, this, &frmMain::summaryRequested);
  connect(cmdChart, &QPushButton::clicked, this, &frmMain::chartRequested);
  auto* chartKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_B), this);
  connect(chartKey, &QShortcut::activated, this, [this] {
    if (cmdChart->isEnabled()) {
      emit chartRequested();
    }
  });

  connect(VScroll2, &QScrollBar::valueChanged, this, &frmMain::ZoneChanged);
  connect(VScroll1, &QScrollBar::valueChanged, this, &frmMain::LmtChanged);
  connect(Text2, &QLineEdit::textChanged, this, &frmMain::DateEdited);
  connect(Text4, &QLineEdit::textChanged, this, &frmMain::DateEdited);
  connect(Combo1, &QComboBox::currentIndexChanged, this, &frmMain::DateEdited);
  connect(Text1, &QLineEdit::textChanged, this, &frmMain::NameEdited);
  // The first key that types or edits in the time box (not one that only moves) starts the
  // blink; textEdited comes from the person only.
  connect(Text12, &QLineEdit::textEdited, this, [this] {
    if (!Timer1->isActive())
      Timer1->start();
  });
  connect(Text12, &QLineEdit::textChanged, this, &frmMain::ForgetPlace);
  connect(Timer1, &QTimer::timeout, this, &frmMain::Blink);
  Text12->installEventFilter(this);
  for (QLineEdit* box : {Text3, Text5, Text6, Text7, Text13, Text14}) {
    box->installEventFilter(this);
  }

  // Values and headings that explain themselves.
  connect(Image1, &ClickLabel::clicked, this, [this] {
    if (!Label10->text().isEmpty())
      ShowValuePopup(chart::RulingPlanetPopup(result_.SunSign));
  });
  for (const ElementBar& bar : bars_) {
    connect(bar.clickArea, &ClickLabel::clicked, this, [this, element = bar.element] {
      if (const auto popup = chart::ElementBarPopup(
              element, result_.ElementPercent[static_cast<std::size_t>(element)])) {
        ShowValuePopup(*popup);
      }
    });
  }
  connect(Label39, &ClickLabel::clicked, this, [this] {
    const int e = chart::ElementNamed(Label39->text().toStdString());
    if (e != 0)
      ShowValuePopup(
          chart::PrimaryElementPopup(e, result_.ElementPercent[static_cast<std::size_t>(e)]));
  });
  connect(Label37, &ClickLabel::clicked, this, [this] {
    const int m = chart::ModalityNamed(Label37->text().toStdString());
    if (m != 0)
      ShowValuePopup(
          chart::PrimaryModalityPopup(m, result_.ModalityPercent[static_cast<std::size_t>(m)]));
  });
  for (ClickLabel* label : {Label27, Label4}) {
    connect(label, &ClickLabel::clicked, this, [this, label] {
      const int e = chart::ElementNamed(label->text().toStdString());
      if (e != 0)
        ShowValuePopup(chart::SignElementPopup(e));
    });
  }
  for (ClickLabel* label : {Label26, Label29}) {
    connect(label, &ClickLabel::clicked, this, [this, label] {
      const int m = chart::ModalityNamed(label->text().toStdString());
      if (m != 0)
        ShowValuePopup(chart::SignModalityPopup(m));
    });
  }
  connect(Picture2, &ClickLabel::clicked, this, [this] {
    if (Picture2->toolTip() != tr("Major Arcana"))
      ShowValuePopup(chart::ArcanaPopup(result_.ArcanaIndex));
  });
  connect(Label3, &ClickLabel::clicked, this, [this] {
    if (result_.BirthDay != 0 && Label3->text() != QStringLiteral("~")) {
      auto* popup = new frmDayInfo(this);
      popup->Show(chart::BirthdayPopup(result_.BirthDay, result_.BirthMonth));
    }
  });
  const auto note = [this](ClickLabel* heading, std::string (*text)()) {
    connect(heading, &ClickLabel::clicked, this, [this, text] { ShowNote(text()); });
  };
  note(Label5, &chart::SunSignNote);
  note(Label13, &chart::AscendantNote);
  note(Label22, &chart::ElementsNote);
  note(Label28, &chart::ElementsNote);
  note(Label40, &chart::ElementsNote);
  note(Label24, &chart::SunModalitiesNote);
  note(Label30, &chart::ModalitiesNote);
  note(Label38, &chart::ModalitiesNote);
  note(Label8, &chart::CautionNote);

  // Documents.
  for (ClickLabel* sign : {Label9, Label31}) {
    connect(sign, &ClickLabel::clicked, this, [this, sign] {
      if (!sign->text().isEmpty())
        emit signDocumentRequested(sign->text());
    });
  }
  for (ClickLabel* decan : {Label25, Picture1}) {
    connect(decan, &ClickLabel::clicked, this, [this] {
      if (!Label25->text().isEmpty())
        emit decanDocumentRequested(result_.DecanIndex, 0);
    });
  }
}

void frmMain::DescribeControls() {
  // Each result is read as its caption and its value: the captions as given when built.
  for (QLabel* value : std::initializer_list<QLabel*>{Label9, Label25, Label26, Label27, Label31,
                                                      Label29, Label4, Label37, Label39, Label10,
                                                      Label15, Label23, Label16, Label6, Label3}) {
    valueCaptions_.emplace_back(value, value->accessibleName());
  }
}

void frmMain::RefreshAccessibility() {
  for (const auto& [value, caption] : valueCaptions_) {
    const QString text = value->text() == QStringLiteral("~") ? QString() : value->text();
    value->setAccessibleName(text.isEmpty() ? caption : caption + QStringLiteral(": ") + text);
  }
  VScroll2->setAccessibleName(tr("Time zone: GMT %1%2").arg(Label45->text(), Label46->text()));
  VScroll1->setAccessibleName(
      tr("Correction towards local mean time: %1%2 hours").arg(Label44->text(), Label42->text()));
  // A screen reader says the name, then the description: the tooltip where there is one,
  // kept in step with it.
  for (QWidget* control : findChildren<QWidget*>()) {
    if (control->focusPolicy() != Qt::NoFocus) {
      control->setAccessibleDescription(control->toolTip().isEmpty() ? control->accessibleName()
                                                                     : control->toolTip());
    }
  }
}

chart::BirthDetails frmMain::Details() const {
  chart::BirthDetails d;
  d.Name = Text1->text().toStdString();
  d.DayText = Text2->text().toStdString();
  d.MonthIndex = static_cast<std::int16_t>(Combo1->currentIndex());
  d.YearText = Text4->text().toStdString();
  d.TimeText = Text12->text().toStdString();
  d.ZoneOffset = zoneOffset_;
  d.LmtCorrection = lmtCorrection_;
  d.Latitude = latitude_;
  return d;
}

chart::SummaryInputs frmMain::SummaryInputs() const {
  chart::SummaryInputs in;
  in.name = Text1->text().toStdString();
  in.birthDay = result_.BirthDay;
  in.birthMonth = result_.BirthMonth;
  in.primaryModalityText = std::string(result_.PrimaryModalityText);
  in.primaryElementText = std::string(result_.PrimaryElementText);
  in.decanIndex = result_.DecanIndex;
  in.ascendant = Label31->text().toStdString();
  in.birthRoot = Text6->text().toStdString();
  in.birthCompound = Text7->text().toStdString();
  in.lifePathRoot = Text14->text().toStdString();
  in.lifePathCompound = Text13->text().toStdString();
  in.nameRoot = Text3->text().toStdString();
  in.nameCompound = Text5->text().toStdString();
  in.arcanaIndex = result_.ArcanaIndex;
  return in;
}

std::optional<chart::Message> frmMain::CalculateChart() {
  StopBlink();
  Text1->setFocus();
  const chart::CalculationOutcome outcome = chart::CalculateChart(Details(), result_);
  if (result_.InputsValid) {
    ascendant_ = outcome.ascendant;
  }
  if (outcome.message) {
    messages_.Show(this, Text(outcome.message->text), IconOf(outcome.message->icon));
    switch (outcome.message->focus) {
      case chart::FocusTarget::Text2:
        Text2->setFocus();
        break;
      case chart::FocusTarget::Text4:
        Text4->setFocus();
        break;
      case chart::FocusTarget::Text12:
        Text12->setFocus();
        break;
      case chart::FocusTarget::Unchanged:
        break;
    }
  }
  ShowName();  // after the message, as the sequence has it
  if (!result_.InputsValid) {
    RefreshAccessibility();
    return outcome.message;  // everything else shown stays as the last valid reading left it
  }
  ShowSunDetails();
  if (outcome.ascendant) {
    ShowAscendant(outcome.ascendant->sign);
  }
  ShowDayTitle();
  ShowBalanceBars();
  ShowPrimaries();
  SetPlanetSignsEnabled(true);
  if (!NameIsBlank(Text1->text())) {
    SetSummaryEnabled(true);
  }
  RefreshAccessibility();
  emit readingCalculated();
  return outcome.message;
}

void frmMain::ShowName() {
  if (NameIsBlank(Text1->text())) {
    return;
  }
  Text3->setText(Number(result_.NameRoot));
  Text5->setText(NumberOrEmpty(result_.NameCompound));
}

void frmMain::ShowSunDetails() {
  const auto& r = result_;
  const auto sun = static_cast<std::size_t>(r.SunSign);
  const auto ruler = static_cast<std::size_t>(r.SunRulerNumber);
  const auto birth = static_cast<std::size_t>(r.BirthNumber);
  Text6->setText(Number(r.BirthNumber));
  Text7->setText(NumberOrEmpty(r.BirthCompound));
  Text14->setText(Number(r.LifePathRoot));
  Text13->setText(NumberOrEmpty(r.LifePathCompound));

  Picture2->setPixmap(Picture(PictureName("card", r.ArcanaIndex), {80, 128}));
  Picture2->setToolTip(Text(tables::ArcanaName[r.ArcanaIndex]));
  Label25->setText(Text(tables::DecanName[static_cast<std::size_t>(r.DecanIndex)]));
  Label10->setText(Upper(tables::SignRuler[sun]));
  Label16->setText(Text(tables::SignHerbs[sun]));
  Label15->setText(Number(r.SunRulerNumber));
  Label15->setToolTip(Text(tables::NumberKeywords[ruler]));
  Text8->setText(Text(tables::SignColours[sun]));
  Label23->setText(Text(tables::SignStone[sun]));
  Text9->setText(Text(tables::NumberHealthHerbs[birth]));
  Text11->setText(Text(tables::NumberFoods[birth]));
  Label6->setText(Text(tables::NumberCautionMonths[birth]));
  for (QLineEdit* box : {Text8, Text9, Text11}) {
    box->setCursorPosition(0);
    box->setToolTip(box->text());
  }
  Label26->setText(Upper(tables::SignModalityName[sun]));
  Label27->setText(Upper(tables::SignElementName[sun]));
  Label9->setText(Upper(tables::SignName[sun]));
  Picture1->setPixmap(Picture(PictureName("sign-large", r.SunSign), {96, 96}));
  Picture1->setToolTip(Text(tables::SignName[sun]));
  Image1->setPixmap(Picture(PictureName("planet-large", r.SunRulerNumber + 1), {64, 64}));
  Image2->setPixmap(Picture(PictureName("planet-small", r.SunRulerNumber + 1), {24, 24}));
  Image3->setPixmap(Picture(PictureName("sign-small", r.SunSign), {32, 32}));
}

void frmMain::ShowAscendant(int sign) {
  const auto s = static_cast<std::size_t>(sign);
  Label31->setText(Upper(tables::SignName[s]));
  Label29->setText(Upper(tables::SignModalityName[s]));
  Label4->setText(Upper(tables::SignElementName[s]));
}

void frmMain::ShowDayTitle() {
  if (result_.BirthDay == 0) {
    return;
  }
  const QString title = QStringLiteral("~ ") +
                        Text(tables::DayTitle(result_.BirthDay, result_.BirthMonth)) +
                        QStringLiteral(" ~");
  Label3->setText(title);
  Label41->setText(title);
}

void frmMain::ShowBalanceBars() {
  for (const ElementBar& b : bars_) {
    const float p = result_.ElementPercent[static_cast<std::size_t>(b.element)];
    // 1755 twips stand for 100 %.
    const int width = Twips(p * 1755.0 / 100.0);
    b.bar->resize(width, b.bar->height());
    b.shadow->resize(width, b.shadow->height());
    b.bar->setVisible(p != 0.0F);
    b.shadow->setVisible(p != 0.0F);
    b.clickArea->setToolTip(QString::fromStdString(chart::PercentTooltip(p)));
  }
}

void frmMain::ShowPrimaries() {
  const auto m = static_cast<std::size_t>(result_.PrimaryModality);
  const auto e = static_cast<std::size_t>(result_.PrimaryElement);
  Label37->setText(Upper(tables::ModalityName[m]));
  Label37->setToolTip(QString::fromStdString(chart::PercentTooltip(result_.ModalityPercent[m])));
  Label39->setText(Upper(tables::ElementName[e]));
  Label39->setToolTip(QString::fromStdString(chart::PercentTooltip(result_.ElementPercent[e])));
}

void frmMain::Clear() {
  ForgetPlace();
  for (FocusSelectLineEdit* box : {Text1, Text2, Text3, Text4, Text5, Text6, Text7}) {
    box->clear();
  }
  Combo1->setCurrentIndex(0);
  latitude_ = 0.0;

  for (QLabel* picture :
       std::initializer_list<QLabel*>{Picture1, Picture2, Image1, Image2, Image3}) {
    picture->clear();
  }
  Picture1->setToolTip(tr("Sun Sign"));
  Picture2->setToolTip(tr("Major Arcana"));

  for (QLabel* label : std::initializer_list<QLabel*>{Label25, Label15, Label10, Label9, Label26,
                                                      Label27, Label23, Label16, Label6}) {
    label->clear();
  }
  for (QLineEdit* box : {Text8, Text9, Text11}) {
    box->clear();
    box->setToolTip(QString());
  }

  SetLatitudeCaption(QStringLiteral("0\u00B0"));
  Text12->clear();
  Text13->clear();
  Text14->clear();
  Label31->clear();
  Label29->clear();
  Label4->clear();

  Text1->setFocus();
  Label3->setText(QStringLiteral("~"));
  Label41->setText(QStringLiteral("~"));
  StopBlink();

  for (const ElementBar& b : bars_) {
    b.bar->hide();
    b.shadow->hide();
    b.clickArea->setToolTip(QString());
  }
  Label37->clear();
  Label39->clear();
  Label15->setToolTip(QString());

  for (std::size_t e = 1; e <= 4; ++e) {
    result_.ElementPercent[e] = 0.0F;
  }
  result_.PrimaryModalityText = {};
  result_.PrimaryElementText = {};
  SetPlanetSignsEnabled(false);
  SetSummaryEnabled(false);
  RefreshAccessibility();
}

void frmMain::ShowLatitude(double latitudeDegrees) {
  latitude_ = latitudeDegrees;
  // The nearest whole degree, as the person is saved with it.
  const long long whole = std::abs(chart::WholeDegrees(latitude_));
  const QString suffix = latitude_ < 0   ? QStringLiteral("\u00B0S")
                         : latitude_ > 0 ? QStringLiteral("\u00B0N")
                                         : QString();
  SetLatitudeCaption(QString::number(whole) + suffix);
}

void frmMain::ApplyPickedLatitude(float yDegree, std::optional<double> longitude) {
  ForgetPlace();
  ShowLatitude(yDegree);
  if (longitude) {
    ShowPlaceLine(places::PointOnMap(yDegree, *longitude), std::nullopt);
  }
  CalculateChart();
  Text12->setFocus();
  StopBlink();
}

void frmMain::ApplyPlace(const places::Place& place) {
  const std::optional<places::ZoneReading> zone = ZoneOfBirth(place);
  filling_ = true;
  ShowLatitude(place.latitudeDegrees);
  if (zone) {
    const places::PlaceSetting setting = places::SettingFor(place, zone->utcOffsetMinutes);
    SetZoneBars(setting.zoneOffset, setting.lmtCorrection);
  }
  filling_ = false;
  ShowPlaceLine(place, zone);
  CalculateChart();
  Text12->setFocus();
  StopBlink();
}

QString frmMain::PlaceName() const {
  return place_ ? QString::fromStdString(places::PlaceText(*place_)) : QString();
}

std::optional<double> frmMain::Longitude() const {
  return place_ ? std::optional<double>(place_->longitudeDegrees) : std::nullopt;
}

std::optional<sky::SkyRequest> frmMain::SkyRequest() const {
  const chart::BirthDetails details = Details();
  const std::optional<chart::BirthClock> clock = chart::ClockOfBirth(details);
  if (!clock) {
    return std::nullopt;
  }
  std::optional<places::ZoneReading> zone;
  if (place_) {
    zone = ZoneOfBirth(*place_);
  }
  const int utcOffsetMinutes = zone ? zone->utcOffsetMinutes : zoneOffset_ * 60;
  sky::SkyRequest request;
  request.latitudeDegrees = latitude_;
  request.longitudeDegrees = Longitude();
  if (const std::optional<chart::BirthMoment> moment =
          chart::MomentOfBirth(details, utcOffsetMinutes)) {
    const astronomy::CalendarFields t = moment->gmt.Fields();
    request.time = {t.year, t.month, t.day, t.hour, t.minute, t.second};
  } else {
    // No time, or one the reading refuses: the day of birth on the clocks there.
    request.timeKnown = false;
    request.time = {clock->year, clock->month, clock->day, 12, 0, 0};
    request.dayOffsetMinutes = utcOffsetMinutes;
  }
  return request;
}

ChartInputs frmMain::ReadingForChart() const {
  return {Text1->text(), result_, ascendant_, SkyRequest()};
}

std::optional<places::ZoneReading> frmMain::ZoneOfBirth(const places::Place& place) const {
  if (places::IsPointOnMap(place)) {
    return std::nullopt;  // the zone bar's
  }
  const std::optional<chart::BirthClock> clock = chart::ClockOfBirth(Details());
  if (!clock) {
    return std::nullopt;
  }
  return places::ZoneAt(place.timeZone, clock->year, clock->month, clock->day, clock->hour,
                        clock->minute);
}

void frmMain::ShowPlaceLine(const places::Place& place,
                            const std::optional<places::ZoneReading>& zone) {
  place_ = place;
  const QString where = QString::fromStdString(places::PlaceText(place));
  QString line = tr("Place of birth: %1").arg(where);
  if (places::IsPointOnMap(place)) {
    line = tr("Picked on the map: %1").arg(where);  // its zone is the bar's
  } else if (zone) {
    line += QStringLiteral(" \u2013 GMT %1")
                .arg(QString::fromStdString(places::OffsetText(zone->utcOffsetMinutes)));
    if (zoneOffset_ * 60 != zone->utcOffsetMinutes) {
      // The zone as its bar's captions show it: "+06".
      line += tr(" (the reading uses GMT %1%2)").arg(Label45->text(), Label46->text());
    }
    if (const std::string note = places::ClockChangeNote(*zone, place.name); !note.empty()) {
      line += QStringLiteral(" \u2013 ") + QString::fromStdString(note);
    }
  } else if (!chart::ClockOfBirth(Details())) {
    line += QStringLiteral(" \u2013 ") + tr("the zone needs the date of birth");
  }
  // A long line (a clock change's note) is cut to its room; the whole of it is its tooltip
  // and what a screen reader hears.
  lblPlace->setText(
      lblPlace->fontMetrics().elidedText(line, Qt::ElideRight, lblPlace->contentsRect().width()));
  lblPlace->setToolTip(lblPlace->text() == line ? QString() : line);
  lblPlace->setAccessibleName(line);
  lblPlace->show();
}

void frmMain::ForgetZonedPlace() {
  if (place_ && !places::IsPointOnMap(*place_)) {
    ForgetPlace();
  }
}

void frmMain::ForgetPlace() {
  if (filling_ || !place_) {
    return;
  }
  place_.reset();
  lblPlace->clear();
  lblPlace->setToolTip(QString());
  lblPlace->setAccessibleName(tr("Place of birth"));
  lblPlace->hide();
}

void frmMain::PlanetSignsClosed() {
  Text1->setFocus();
}

void frmMain::FillInputs(const QString& name, const QString& day, int month, const QString& year,
                         const QString& time, int latitude, int zoneOffset, int lmtCorrection,
                         const std::optional<places::Place>& place) {
  Clear();
  Text1->setText(name);
  Text2->setText(day);
  Combo1->setCurrentIndex(std::clamp(month, 0, 12));
  Text4->setText(year);
  Text12->setText(time);
  // After the year, whose edit sets the latitude back to 0; a place keeps it exactly.
  ShowLatitude(place ? place->latitudeDegrees : latitude);
  SetZoneBars(zoneOffset, lmtCorrection);
  if (place) {
    // After the bars, which remove a place line; the bars hold the zone saved with it.
    ShowPlaceLine(*place, ZoneOfBirth(*place));
  }
  CalculateChart();
}

void frmMain::SetZoneBars(int zoneOffset, int lmtCorrection) {
  // The bars run from the highest value down (ZoneChanged, LmtChanged).
  VScroll2->setValue(13 - zoneOffset);
  VScroll1->setValue(4 - lmtCorrection);
}

void frmMain::SetSaveEnabled(bool enabled) {
  Command7->setEnabled(enabled);
}

void frmMain::FocusName() {
  Text1->setFocus();
}

void frmMain::SetLatitudeCaption(const QString& text) {
  Label32->setText(text);
  Label32->setAccessibleDescription(text);
}

void frmMain::StopBlink() {
  Timer1->stop();
  SetTextColour(Label32, colours::kLatitude);
}

void frmMain::Blink() {
  SetTextColour(Label32, blinkState_ ? QColor(Qt::white) : colours::kLatitude);
  blinkState_ = !blinkState_;
}

void frmMain::SetSummaryEnabled(bool enabled) {
  Command10->setEnabled(enabled);
  SetButtonBack(Command10, enabled ? kButtonEnabled : kButtonDisabled);
}

void frmMain::SetPlanetSignsEnabled(bool enabled) {
  Command8->setEnabled(enabled);
  SetButtonBack(Command8, enabled ? kButtonEnabled : kButtonDisabled);
  // The birth chart goes with the planet signs: both need a valid reading.
  cmdChart->setEnabled(enabled);
  SetButtonBack(cmdChart, enabled ? kButtonEnabled : kButtonDisabled);
}

void frmMain::ZoneChanged(int value) {
  zoneOffset_ = static_cast<std::int16_t>(13 - value);
  Label45->setText(zoneOffset_ < 0 ? QStringLiteral("-") : QStringLiteral("+"));
  Label46->setText(QStringLiteral("%1").arg(std::abs(zoneOffset_), 2, 10, QLatin1Char('0')));
  if (filling_) {
    return;  // the place fills the rest, then calculates once
  }
  ForgetZonedPlace();
  CalculateChart();
  Text12->setFocus();
}

void frmMain::LmtChanged(int value) {
  lmtCorrection_ = static_cast<std::int16_t>(4 - value);
  Label44->setText(lmtCorrection_ < 0 ? QStringLiteral("-") : QStringLiteral("+"));
  Label42->setText(QString::number(std::abs(lmtCorrection_)));
  if (filling_) {
    return;
  }
  ForgetZonedPlace();
  CalculateChart();
  Text12->setFocus();
}

void frmMain::DateEdited() {
  ForgetPlace();
  latitude_ = 0.0;
  SetLatitudeCaption(QStringLiteral("0\u00B0"));
}

void frmMain::NameEdited(const QString& text) {
  if (NameIsBlank(text)) {
    Text3->clear();
    Text5->clear();
    SetSummaryEnabled(false);
  }
}

void frmMain::TimeBoxLeft() {
  if (!Label31->text().isEmpty() && Text12->text().isEmpty()) {
    CalculateChart();
    Label31->clear();
    Label29->clear();
    Label4->clear();
  }
}

void frmMain::NumberBoxClicked(QLineEdit* box, int mode) {
  const double number = std::nearbyint(chart::LeadingNumber(box->text().toStdString()));
  if (number > 0) {
    emit numberDocumentRequested(static_cast<int>(number), mode);
  }
}

void frmMain::ShowValuePopup(const chart::PopupText& text) {
  auto* popup = new frmMAInfo(this);
  popup->Show(text);
}

void frmMain::ShowNote(const std::string& note) {
  auto* popup = new frmGInfo(this);
  popup->Show(QString::fromStdString(note));
}

namespace {

// A focus change that the person made inside the window: not another window or a popup
// taking the focus, and not the program moving it (as the calculation does).
bool MovedByThePerson(const QEvent* event) {
  switch (static_cast<const QFocusEvent*>(event)->reason()) {
    case Qt::MouseFocusReason:
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
      return true;
    default:
      return false;
  }
}

}  // namespace

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Text12) {
    if (event->type() == QEvent::FocusOut && MovedByThePerson(event)) {
      TimeBoxLeft();
    }
    return false;
  }
  auto* box = qobject_cast<QLineEdit*>(watched);
  const bool click = event->type() == QEvent::MouseButtonRelease &&
                     static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
  const bool space =
      event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space;
  if (box && (click || space)) {
    NumberBoxClicked(box, box == Text13 || box == Text14 ? 1 : 0);
  }
  return false;
}

void frmMain::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    // Calculate is the window's default command, unless another button has the focus.
    auto* focused = qobject_cast<QPushButton*>(focusWidget());
    (focused ? focused : Command1)->click();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace velmorix::ui
