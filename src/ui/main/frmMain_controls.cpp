// The main window's controls: where each stands, how it looks, what it is called. The
// behaviour (events, calculation, results) is in frmMain.cpp.
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTimer>

#include "ui/main/frmMain.h"
#include "ui/platform/accessibility.h"
#include "ui/platform/colours.h"
#include "ui/platform/look.h"

namespace velmorix::ui {

namespace {

// A scroll bar on which one click is one step. A press on an arrow or on the track moves the
// value once and does not repeat while the button is held: the message box of the
// calculation that follows would take the release, and the repeat would run on to the end
// of the bar. The handle moves the value once, when it is let go.
class StepScrollBar : public QScrollBar {
 public:
  // Tracking is off: dragging the handle moves it on screen, but the value, and valueChanged with
  // it, changes only when the handle is released.
  explicit StepScrollBar(QWidget* parent) : QScrollBar(Qt::Vertical, parent) { setTracking(false); }

 protected:
  // Only a left press on an arrow or on the track is handled here. A press on the handle, or with
  // any other button, goes to QScrollBar as usual, so dragging still works.
  void mousePressEvent(QMouseEvent* event) override {
    const SliderAction action =
        event->button() == Qt::LeftButton ? ActionAt(event) : SliderNoAction;
    if (action == SliderNoAction) {
      QScrollBar::mousePressEvent(event);
      return;
    }
    // Accepting the event and triggering the action directly, without the base handler, keeps
    // QScrollBar from starting its auto-repeat; each press moves exactly one single step or one
    // page step.
    event->accept();
    triggerAction(action);
  }

 private:
  // Maps the press point to a part of the bar through the current style's hit test, so arrows and
  // track are found wherever the style draws them. Anything else, the handle included, gives
  // SliderNoAction.
  SliderAction ActionAt(const QMouseEvent* event) {
    QStyleOptionSlider option;
    // The option has to be filled from the bar's present state (range, value, orientation), or the
    // hit test would place the parts wrongly.
    initStyleOption(&option);
    switch (style()->hitTestComplexControl(QStyle::CC_ScrollBar, &option,
                                           event->position().toPoint(), this)) {
      case QStyle::SC_ScrollBarSubLine:
        return SliderSingleStepSub;
      case QStyle::SC_ScrollBarAddLine:
        return SliderSingleStepAdd;
      case QStyle::SC_ScrollBarSubPage:
        return SliderPageStepSub;
      case QStyle::SC_ScrollBarAddPage:
        return SliderPageStepAdd;
      default:
        return SliderNoAction;
    }
  }
};

using colours::kCaption;
using colours::kResultsBack;
using colours::kSunPanelBack;
using colours::kValue;

// Index 0 is an empty entry, so a month's number is its index in the month combo box: January is
// item 1 and December item 12.
const QString kMonths[] = {QString(),
                           QStringLiteral("January"),
                           QStringLiteral("February"),
                           QStringLiteral("March"),
                           QStringLiteral("April"),
                           QStringLiteral("May"),
                           QStringLiteral("June"),
                           QStringLiteral("July"),
                           QStringLiteral("August"),
                           QStringLiteral("September"),
                           QStringLiteral("October"),
                           QStringLiteral("November"),
                           QStringLiteral("December")};

// Sets the properties every caption or value label shares and returns the same pointer, typed as
// passed in, so a ClickLabel or DecorationLabel can be stored or given a tool tip without a cast.
// Text is left-aligned and vertically centred unless another alignment is given.
template <typename Label>
Label* Place(Label* label, const char* name, const QString& text, const QRect& geometry,
             const QColor& colour, const QFont& font, const QString& accessibleName,
             Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
  label->setObjectName(QString::fromLatin1(name));
  label->setText(text);
  label->setGeometry(geometry);
  label->setFont(font);
  label->setAlignment(alignment);
  label->setAccessibleName(accessibleName);
  SetTextColour(label, colour);
  return label;
}

// A heading that opens an explanation: "Sun Sign:" is read "About Sun Sign".
QString AboutName(const QString& heading) {
  // Trimming comes first, so a heading with a space after its colon works too: "Ascendant Sign: "
  // becomes "Ascendant Sign:", then "Ascendant Sign", then "About Ascendant Sign".
  QString subject = heading.trimmed();
  // Only one trailing colon is dropped; with none, chop(0) leaves the text as it is.
  subject.chop(subject.endsWith(u':') ? 1 : 0);
  // A free function has no tr(), so the text is looked up in frmMain's translation context by
  // name.
  return QCoreApplication::translate("velmorix::ui::frmMain", "About %1").arg(subject);
}

}  // namespace

// Builds the top strip: the name line with its buttons, then the date, time, zone and correction
// controls, and the latitude. Each widget is parented to the window, which owns and deletes it.
void frmMain::BuildInputArea() {
  const QFont caption = Tahoma(8.25, kBold);
  Place(new QLabel(this), "Label1", tr("NAMES or NUMBERS:"), {12, 8, 200, 16}, kCaption, caption,
        tr("Names or numbers"));
  Text1 = new FocusSelectLineEdit(50, this);
  Text1->setObjectName(QStringLiteral("Text1"));
  Text1->setGeometry(12, 26, 330, 24);
  Text1->setAccessibleName(tr("Name"));

  // autoDefault is turned off so that gaining focus does not make a button the default one that
  // Enter presses.
  const auto button = [this](const char* name, const QString& text, const QRect& geometry,
                             const QString& accessible) {
    auto* b = new QPushButton(text, this);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(geometry);
    b->setAccessibleName(accessible);
    b->setAutoDefault(false);
    return b;
  };
  Command6 = button("Command6", tr("Select"), {350, 25, 64, 26}, tr("Select a saved name"));
  Command7 = button("Command7", tr("Save"), {420, 25, 64, 26}, tr("Save this name"));
  Command10 = button("Command10", tr("Summary"), {490, 25, 80, 26}, tr("Summary of the reading"));
  cmdChart = button("cmdChart", tr("Chart"), {576, 25, 52, 26}, tr("Birth Chart"));
  cmdChart->setToolTip(tr("The birth chart: the wheel of the sky at birth (Ctrl+B)"));
  Command9 = button("Command9", QStringLiteral("?"), {634, 25, 26, 26}, tr("Help and About"));
  Command9->setToolTip(tr("Help & About..."));

  // Kept, unlike the other captions, because the place line is positioned from this heading's
  // width.
  QLabel* birthDetails = Place(new QLabel(this), "Label2", tr("BIRTH DETAILS:"), {12, 58, 200, 16},
                               kCaption, caption, tr("Birth details"));
  Place(new QLabel(this), "Label18", tr("Date:"), {12, 80, 36, 20}, kCaption, Tahoma(8.25),
        tr("Date"));
  Text2 = new FocusSelectLineEdit(3, this);
  Text2->setObjectName(QStringLiteral("Text2"));
  Text2->setGeometry(50, 78, 40, 24);
  Text2->setAccessibleName(tr("Day of birth"));
  Combo1 = new NamedComboBox(this);
  Combo1->setObjectName(QStringLiteral("Combo1"));
  Combo1->setGeometry(94, 78, 110, 24);
  Combo1->setAccessibleName(tr("Month of birth"));
  // All thirteen entries go in, the empty one first, so the index of the chosen item is the month
  // number.
  for (const QString& month : kMonths) {
    Combo1->addItem(month);
  }
  Text4 = new FocusSelectLineEdit(5, this);
  Text4->setObjectName(QStringLiteral("Text4"));
  Text4->setGeometry(208, 78, 56, 24);
  Text4->setAccessibleName(tr("Year of birth"));

  Place(new QLabel(this), "Label20", tr("Time:"), {276, 80, 36, 20}, kCaption, Tahoma(8.25),
        tr("Time"));
  Text12 = new FocusSelectLineEdit(9, this);
  Text12->setObjectName(QStringLiteral("Text12"));
  Text12->setGeometry(314, 78, 56, 24);
  Text12->setToolTip(tr("HH:MM (Use 24-Hr format, i.e: 13:15)"));
  Text12->setAccessibleName(tr("Time of birth, 24-hour clock"));

  const QString zoneTip = tr("Set Time Zone");
  // The zone and correction captions are read through their scroll bars.
  Place(new DecorationLabel(this), "Label21", QStringLiteral("GMT"), {380, 80, 32, 20}, kCaption,
        Tahoma(8.25, kBold), QString())
      ->setToolTip(zoneTip);
  // Label45 and Label46 are kept as members and start at "+" and "00"; the "GMT" label is only
  // given its tool tip.
  Label45 = Place(new DecorationLabel(this), "Label45", QStringLiteral("+"), {412, 80, 10, 20},
                  kValue, Tahoma(8.25, kBold), QString());
  Label46 = Place(new DecorationLabel(this), "Label46", QStringLiteral("00"), {422, 80, 20, 20},
                  kValue, Tahoma(8.25, kBold), QString());
  Label45->setToolTip(zoneTip);
  Label46->setToolTip(zoneTip);
  VScroll2 = new StepScrollBar(this);
  VScroll2->setObjectName(QStringLiteral("VScroll2"));
  VScroll2->setGeometry(444, 72, 16, 36);
  // Thirteen is the middle of 1 to 25, with twelve steps on either side, and the bar starts there.
  VScroll2->setRange(1, 25);
  VScroll2->setValue(13);
  VScroll2->setFocusPolicy(Qt::StrongFocus);  // the arrow keys move it

  const QString lmtTip = tr("Adjust closer to LMT");
  Label44 = Place(new DecorationLabel(this), "Label44", QStringLiteral("+"), {470, 80, 10, 20},
                  kValue, Tahoma(8.25, kBold), QString());
  Label42 = Place(new DecorationLabel(this), "Label42", QStringLiteral("0"), {480, 80, 12, 20},
                  kValue, Tahoma(8.25, kBold), QString());
  Label44->setToolTip(lmtTip);
  Label42->setToolTip(lmtTip);
  VScroll1 = new StepScrollBar(this);
  VScroll1->setObjectName(QStringLiteral("VScroll1"));
  VScroll1->setGeometry(494, 72, 16, 36);
  // Four is the middle of 1 to 7, with three steps on either side, and the bar starts there,
  // beside the "+" and "0" of Label44 and Label42.
  VScroll1->setRange(1, 7);
  VScroll1->setValue(4);
  VScroll1->setFocusPolicy(Qt::StrongFocus);

  // Starts as a zero followed by a degree sign; the tool tip repeats the accessible name.
  Label32 = Place(new QLabel(this), "Label32", QStringLiteral("0\u00B0"), {520, 80, 52, 20},
                  colours::kLatitude, Tahoma(9.75, kBold), tr("Latitude of birth"));
  Label32->setToolTip(tr("Latitude of birth"));
  Command5 =
      button("Command5", QStringLiteral(">"), {576, 78, 26, 24}, tr("Pick the latitude of birth"));
  Command5->setToolTip(tr("Pick the latitude, or find the place of birth"));

  // The place line follows the heading of the birth details: below them it would lie over the
  // scroll bars' lower arrows.
  const int placeLeft =
      birthDetails->x() + birthDetails->fontMetrics().horizontalAdvance(birthDetails->text()) + 16;
  // The left edge is measured at run time because the heading text is translated. With a heading
  // 100 pixels wide in its bold caption font, placeLeft is 12 + 100 + 16 = 128 and the line is 660
  // - 128 = 532 pixels wide, so it ends at x = 660 whatever the heading. The measurement uses the
  // font Place set, so the heading must be placed first.
  lblPlace = Place(new QLabel(this), "lblPlace", QString(), {placeLeft, 58, 660 - placeLeft, 14},
                   kCaption, Tahoma(8.25), tr("Place of birth"));
  lblPlace->setTextFormat(Qt::PlainText);  // a place read back from the settings file
  // The place line starts empty and hidden.
  lblPlace->hide();
}

// Builds the results block on the left: a background frame, the title with its shadow, the number
// boxes, the card picture, the sign rows and the text rows. Widgets created later lie above
// earlier siblings, so each frame is made before whatever sits on it.
void frmMain::BuildResultsArea() {
  auto* shape4 = new QFrame(this);
  shape4->setObjectName(QStringLiteral("Shape4"));
  shape4->setGeometry(8, 116, 446, 348);
  SetBack(shape4, kResultsBack);

  const QFont title = Tahoma(11, kBoldItalic);
  // Label41 is a black copy of the title area shifted right and down by Twips(50) and Twips(60).
  // It is created before Label3, so the coloured title is drawn over it and the black shows only
  // at the offset.
  Label41 = Place(new DecorationLabel(this), "Label41", QStringLiteral("~"),
                  QRect(16, 120, 430, 24).translated(Twips(50), Twips(60)), Qt::black, title,
                  QString(), Qt::AlignCenter);
  Label3 = Place(new ClickLabel(this), "Label3", QStringLiteral("~"), {16, 120, 430, 24},
                 colours::kDayTitle, title, tr("Title of the birthday"), Qt::AlignCenter);

  const QFont caption = Tahoma(8.25);
  const QFont value = Tahoma(8.25, kBold);
  // Each number box is read-only, centred and shows the pointing-hand cursor, with a tool tip
  // naming root or compound and a fuller accessible name.
  const auto numberBox = [this](const char* name, int x, int y, const QString& tip,
                                const QString& accessible) {
    auto* box = new FocusSelectLineEdit(5, this);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(x, y, 34, 22);
    box->setReadOnly(true);
    box->setAlignment(Qt::AlignCenter);
    box->setToolTip(tip);
    box->setAccessibleName(accessible);
    box->setCursor(Qt::PointingHandCursor);
    return box;
  };
  Place(new QLabel(this), "lblNameNumber", tr("Name number:"), {16, 152, 96, 22}, kCaption, caption,
        QString());
  Text3 = numberBox("Text3", 114, 152, tr("Root"), tr("Name number, root"));
  Text5 = numberBox("Text5", 152, 152, tr("Compound"), tr("Name number, compound"));
  Place(new QLabel(this), "lblBirthNumber", tr("Birth number:"), {196, 152, 90, 22}, kCaption,
        caption, QString());
  Text6 = numberBox("Text6", 288, 152, tr("Root"), tr("Birth number, root"));
  Text7 = numberBox("Text7", 326, 152, tr("Compound"), tr("Birth number, compound"));
  Place(new QLabel(this), "lblLifePath", tr("Life path:"), {16, 180, 96, 22}, kCaption, caption,
        QString());
  Text14 = numberBox("Text14", 114, 180, tr("Life Path - Root"), tr("Life path number, root"));
  Text13 =
      numberBox("Text13", 152, 180, tr("Life Path - Compound"), tr("Life path number, compound"));

  // Shape1 is 4 pixels larger than Picture2 on every side (362 to 450 against 366 to 446 across,
  // 148 to 284 against 152 to 280 down), so it shows as a border round the card.
  auto* shape1 = new QFrame(this);
  shape1->setObjectName(QStringLiteral("Shape1"));
  shape1->setGeometry(362, 148, 88, 136);
  SetBack(shape1, colours::kCardFrame);
  Picture2 = new ClickLabel(this);
  Picture2->setObjectName(QStringLiteral("Picture2"));
  Picture2->setGeometry(366, 152, 80, 128);
  Picture2->setToolTip(tr("Major Arcana"));
  Picture2->setAccessibleName(tr("Major Arcana card"));

  // Two-column rows: a heading and its value.
  const auto row = [&](ClickLabel*& headingLabel, const char* headingName, const QString& heading,
                       const char* valueName, int column, int y, const QString& accessible) {
    // Column 0 starts at x = 16 and column 1 at 16 + 222 = 238. In each, the heading is 132 pixels
    // wide and the value starts at x + 132 (148 or 370) with 88 pixels. The heading pointer is
    // filled through the reference argument and the value label is returned, so one call sets both
    // members.
    const int x = 16 + column * 222;
    // Headings are clickable and are read as "About ..." through AboutName; each value starts
    // empty.
    headingLabel = Place(new ClickLabel(this), headingName, heading, {x, y, 132, 18}, kCaption,
                         caption, AboutName(heading));
    return Place(new ClickLabel(this), valueName, QString(), {x + 132, y, 88, 18}, kValue, value,
                 accessible);
  };
  Label23 = Place(new QLabel(this), "Label23", QString(), {112, 212, 240, 18}, kValue, value,
                  tr("Stones"));
  Place(new QLabel(this), "Label17", tr("Stones:"), {16, 212, 96, 18}, kCaption, caption,
        tr("Stones"));
  Place(new QLabel(this), "Label14", tr("Primary herbs:"), {16, 232, 96, 36}, kCaption, caption,
        tr("Primary herbs"), Qt::AlignLeft | Qt::AlignTop);
  Label16 = Place(new QLabel(this), "Label16", QString(), {112, 232, 240, 36}, kValue, value,
                  tr("Primary herbs"), Qt::AlignLeft | Qt::AlignTop);
  // Word wrap lets the herb list run onto a second line of its 36-pixel height; its caption is
  // top-aligned to match.
  Label16->setWordWrap(true);

  // The rows at 290, 308 and 326 are 18 pixels apart, one row's height; the primary rows follow at
  // 348, leaving a 4-pixel gap after 326 + 18 = 344.
  Label9 = row(Label5, "Label5", tr("Sun Sign:"), "Label9", 0, 290, tr("Sun sign"));
  Label31 =
      row(Label13, "Label13", tr("Ascendant Sign: "), "Label31", 1, 290, tr("Ascendant sign"));
  Label26 =
      row(Label24, "Label24", tr("Sun Sign Modality:"), "Label26", 0, 308, tr("Sun sign modality"));
  Label29 = row(Label30, "Label30", tr("Ascendant Sign Modality:"), "Label29", 1, 308,
                tr("Ascendant sign modality"));
  Label27 =
      row(Label22, "Label22", tr("Sun Sign Element:"), "Label27", 0, 326, tr("Sun sign element"));
  Label4 = row(Label28, "Label28", tr("Ascendant Sign Element:"), "Label4", 1, 326,
               tr("Ascendant sign element"));
  Label37 =
      row(Label38, "Label38", tr("Primary Modality:"), "Label37", 0, 348, tr("Primary modality"));
  Label39 =
      row(Label40, "Label40", tr("Primary Element:"), "Label39", 1, 348, tr("Primary element"));

  // Text rows use plain read-only line edits, 316 pixels wide from x = 130, and the heading's own
  // text, colon included, serves as its accessible name.
  const auto textRow = [&](const char* headingName, const QString& heading, const char* boxName,
                           int y, const QString& accessible) {
    Place(new QLabel(this), headingName, heading, {16, y, 112, 22}, kCaption, caption, heading);
    auto* box = new QLineEdit(this);
    box->setObjectName(QString::fromLatin1(boxName));
    box->setGeometry(130, y, 316, 22);
    box->setReadOnly(true);
    box->setAccessibleName(accessible);
    return box;
  };
  Text8 = textRow("Label12", tr("Colours:"), "Text8", 372, tr("Colours"));
  Text9 = textRow("Label19", tr("Herbs for health:"), "Text9", 396, tr("Herbs for health"));
  Text11 = textRow("Label11", tr("Foods for health:"), "Text11", 420, tr("Foods for health"));
  // Cautionary months is laid out like a text row, but its heading is a ClickLabel read through
  // AboutName, like the sign headings, and its value is a label rather than a line edit.
  Label8 = Place(new ClickLabel(this), "Label8", tr("Cautionary months:"), {16, 442, 112, 18},
                 kCaption, caption, AboutName(tr("Cautionary months:")));
  Label6 = Place(new QLabel(this), "Label6", QString(), {130, 442, 316, 18}, kValue, value,
                 tr("Cautionary months"));
}

// Builds the sun panel on the right. Frame1 runs from x = 462 to 662 with its centre at 562, and
// its contents are centred on that: Picture1 at 514 + 96/2, the labels at 466 + 192/2, the buttons
// at 476 + 172/2.
void frmMain::BuildSunPanel() {
  auto* frame1 = new QFrame(this);
  frame1->setObjectName(QStringLiteral("Frame1"));
  frame1->setGeometry(462, 116, 200, 348);
  SetBack(frame1, kSunPanelBack);
  frame1->setAccessibleName(tr("Sun sign"));

  Picture1 = new ClickLabel(this);
  Picture1->setObjectName(QStringLiteral("Picture1"));
  Picture1->setGeometry(514, 124, 96, 96);
  Picture1->setToolTip(tr("Sun Sign"));
  Picture1->setAccessibleName(tr("Sun sign picture"));
  Label25 = Place(new ClickLabel(this), "Label25", QString(), {466, 224, 192, 18}, kValue,
                  Tahoma(9, kBold), tr("Sun sign type"), Qt::AlignCenter);
  Label25->setToolTip(tr("Sun Sign type"));

  Image3 = new QLabel(this);
  Image3->setObjectName(QStringLiteral("Image3"));
  Image3->setGeometry(472, 262, 32, 32);
  Image3->setAccessibleName(tr("Sun sign glyph"));
  Label15 = Place(new QLabel(this), "Label15", QString(), {506, 266, 30, 24}, kValue,
                  Tahoma(14, kBold), tr("Number of the ruling planet"), Qt::AlignCenter);
  Image1 = new ClickLabel(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setGeometry(540, 246, 64, 64);
  Image1->setToolTip(tr("Sun Sign ruling planet"));
  Image1->setAccessibleName(tr("Ruling planet"));
  Image2 = new QLabel(this);
  Image2->setObjectName(QStringLiteral("Image2"));
  Image2->setGeometry(616, 266, 24, 24);
  Image2->setAccessibleName(tr("Ruling planet glyph"));
  Label10 = Place(new QLabel(this), "Label10", QString(), {466, 312, 192, 18}, kValue,
                  Tahoma(9, kBold), tr("Ruling planet"), Qt::AlignCenter);

  // The buttons share one column, and the calls below stack them with 8-pixel gaps: 344 + 28 = 372
  // then 380, 380 + 34 = 414 then 422, ending at 450, inside the frame's bottom edge at 464.
  const auto button = [this](const char* name, const QString& text, int y, int height) {
    auto* b = new QPushButton(text, this);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(476, y, 172, height);
    b->setAutoDefault(false);
    return b;
  };
  Command8 = button("Command8", tr("Planet Signs"), 344, 28);
  Command8->setAccessibleName(tr("Planet signs"));
  Command1 = button("Command1", tr("Calculate"), 380, 34);
  Command1->setFont(Tahoma(9, kBold));
  Command1->setAccessibleName(tr("Calculate"));
  Command2 = button("Command2", tr("Clear"), 422, 28);
  Command2->setAccessibleName(tr("Clear"));
}

// Builds the four element bars along the bottom at y = 478, each with a caption, a shadow frame,
// the coloured bar and a clickable area over it. The three widgets and the element number of each
// bar are kept in bars_.
void frmMain::BuildBars() {
  // One bar's fixed design: the caption text, the object names of its four widgets, its colour
  // (passed through FromBgr), its element number and its tool tip.
  struct BarDesign {
    const char* caption;
    const char* captionName;
    const char* barName;
    const char* shadowName;
    const char* imageName;
    unsigned colour;
    int element;
    const char* tip;
  };
  // Left to right: Fire, Air, Water, Earth.
  const BarDesign designs[] = {
      {"Fire:", "Label33", "Shape2", "Shape8", "Image7", 0x000152FA, 1,
       "Fire indicates forward-looking enthusiasm and energy"},
      {"Air:", "Label36", "Shape7", "Shape10", "Image6", 0x00E4B696, 3,
       "Air indicates mentality, social values and communication"},
      {"Water:", "Label35", "Shape6", "Shape11", "Image5", 0x00EA590B, 4,
       "Water indicates emotion, sensitivity and empathy"},
      {"Earth:", "Label34", "Shape5", "Shape9", "Image4", 0x004A6B84, 2,
       "Earth indicates physicality, sensuality, stability and security"},
  };
  // x steps by 164 for each bar, so the captions start at 10, 174, 338 and 502, with each bar at x
  // + 42.
  int x = 10;
  const int y = 478;
  for (const BarDesign& d : designs) {
    // The tool tip goes on the caption through the pointer Place returns.
    Place(new QLabel(this), d.captionName, tr(d.caption), {x, y - 2, 40, 18}, kCaption,
          Tahoma(8.25, kBold), tr(d.caption))
        ->setToolTip(tr(d.tip));
    // Value-initialised, so any field not set below starts null or zero.
    ElementBar bar{};
    // The element number comes from the design, not from the position in the array: left to right
    // the numbers are 1, 3, 4, 2.
    bar.element = d.element;
    // The shadow is created before the bar, so the bar is drawn over it.
    bar.shadow = new QFrame(this);
    bar.shadow->setObjectName(QString::fromLatin1(d.shadowName));
    SetBack(bar.shadow, colours::kBarShadow);
    bar.bar = new QFrame(this);
    bar.bar->setObjectName(QString::fromLatin1(d.barName));
    SetBack(bar.bar, FromBgr(d.colour));
    // Bar and shadow both start with zero width; the shadow sits Twips(60) to the right of the bar
    // and Twips(75) below it.
    bar.bar->setGeometry(x + 42, y, 0, Twips(195));
    bar.shadow->setGeometry(x + 42 + Twips(60), y + Twips(75), 0, Twips(195));
    // The click area is made last so it lies over both. It starts 2 pixels above the bar, is 4
    // pixels taller and reaches Twips(1755 * 1.03) + 2 to the right, whatever width the bar has.
    bar.clickArea = new ClickLabel(this);
    bar.clickArea->setObjectName(QString::fromLatin1(d.imageName));
    bar.clickArea->setGeometry(x + 42, y - 2, Twips(1755 * 1.03) + 2, Twips(195) + 4);
    // The name uses the untranslated caption with its last character chopped: "Fire:" gives "Fire
    // balance".
    bar.clickArea->setAccessibleName(
        tr("%1 balance").arg(QString::fromLatin1(d.caption).chopped(1)));
    // bars_ holds copies of the struct's pointers; the widgets themselves stay owned by the
    // window.
    bars_.push_back(bar);
    x += 164;
  }
}

}  // namespace velmorix::ui
