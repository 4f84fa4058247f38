/*
 * Lets the user pick a latitude, and a longitude, on a world map, or by searching for a place when
 * a catalogue is given. LatitudeMap turns the mouse and keys into map positions in twips, and
 * reports them through its moved, pressed, released and picked signals. frmLatitudeSelect turns
 * each position into a latitude and longitude, writing them at once through the float and optional
 * double it holds by reference, and accepts the dialog on a pick or a chosen place. LatitudePicker
 * owns those two values, opens the dialog and, when it finishes, calls either the place callback
 * or the latitude callback. The picker must therefore outlive each window it opens.
 */
#include "ui/sky/frmLatitudeSelect.h"

#include <QAccessibleValueInterface>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "chart/sky_layout.h"
#include "text/twips.h"
#include "ui/platform/accessibility.h"
#include "ui/platform/colours.h"
#include "ui/platform/help_key.h"
#include "ui/platform/look.h"
#include "ui/sky/place_catalogue.h"

namespace velmorix::ui {

namespace {

using text::kTwipsPerPixel;
constexpr int kEquatorRow = 93;    // 1395 twips
constexpr int kSearchHeight = 30;  // the place search above the map
// Search and Near are both asked for at most this many places, so the list never holds more.
constexpr std::size_t kMostPlacesOffered = 10;
constexpr int kListWidth = 250;  // the places found, beside the map
// The crosshair spans 17 pixels in each direction: 8 on each side of the point.
constexpr int kCrossArm = 8;     // pixels each way from the point

QString LongitudeText(double longitude) {
  return QString::fromStdString(places::LongitudeText(longitude));
}

// The map as a slider over the latitudes of its rows.
class LatitudeMapAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  // Exposed to assistive technology as a slider, so the latitude is read as its value.
  explicit LatitudeMapAccessible(LatitudeMap* map) : QAccessibleWidget(map, QAccessible::Slider) {}

  // Only the value interface is added; every other interface comes from the widget.
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ValueInterface)
      return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }
  // The value is read as chart::LatitudeText formats it, the same text the dialog's label shows.
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Value ? QString::fromStdString(chart::LatitudeText(map()->Latitude()))
                                   : QAccessibleWidget::text(t);
  }
  QVariant currentValue() const override { return map()->Latitude(); }
  void setCurrentValue(const QVariant& /*value*/) override {}  // picked with the keys only
  // The top row (y 0) gives the largest latitude, and the bottom row, converted to twips, the
  // smallest.
  QVariant maximumValue() const override { return chart::LatitudeFromMapY(0.0); }
  QVariant minimumValue() const override {
    return chart::LatitudeFromMapY((map()->height() - 1) * kTwipsPerPixel);
  }
  QVariant minimumStepSize() const override { return 90.0 / 1600.0 * kTwipsPerPixel; }

 private:
  LatitudeMap* map() const { return static_cast<LatitudeMap*>(widget()); }
};

}  // namespace

// The label is fixed to the picture's size, so each pixel row and column of the widget is one of
// the map's. Mouse tracking makes moves arrive without a button held.
LatitudeMap::LatitudeMap(QWidget* parent) : QLabel(parent) {
  UseAccessibleInterface<LatitudeMap, LatitudeMapAccessible>();
  setObjectName(QStringLiteral("Picture1"));
  setAccessibleDescription(
      tr("Up and Down move one row of the map, Page Up and Page Down ten rows, Home goes to "
         "the equator; Left and Right move one column, ten with Ctrl; Enter picks the point"));
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);
  setCursor(Qt::CrossCursor);
  QPixmap map(QStringLiteral(":/pictures/world-map.png"));
  setPixmap(map);
  setFixedSize(map.size());
}

// The guide and the band are never drawn together: showing one clears the other.
void LatitudeMap::ShowGuide(int y) {
  guide_ = y;
  band_.reset();
  update();
}

// The ends are put in order, so a drag upwards from 120 to 80 gives the band 80 to 120.
void LatitudeMap::ShowBand(int from, int to) {
  band_ = std::make_pair(std::min(from, to), std::max(from, to));
  guide_.reset();
  update();
}

// Also sends a value-change event, so a screen reader hears the slider's new latitude.
void LatitudeMap::ShowLatitude(float latitude) {
  latitude_ = latitude;
  Describe();
  QAccessibleValueChangeEvent event(this, latitude);
  QAccessible::updateAccessibility(&event);
}

void LatitudeMap::Describe() {
  QString name =
      tr("Latitude of birth: %1").arg(QString::fromStdString(chart::LatitudeText(latitude_)));
  // The longitude is named only while one is known.
  if (longitude_) {
    name += tr(", longitude %1").arg(LongitudeText(*longitude_));
  }
  setAccessibleName(name);
}

// Twips become a pixel row, rounded and clamped to the map, so the keys never start outside it.
void LatitudeMap::StartKeysAt(double yTwips) {
  keyRow_ = std::clamp(qRound(yTwips / kTwipsPerPixel), 0, height() - 1);
}

void LatitudeMap::StartAtLongitude(std::optional<double> longitude) {
  longitude_ = longitude;
  Describe();
  update();
}

// Only records the longitude. Nothing is repainted until a guide or band is shown.
void LatitudeMap::PointAtColumn(double xPixels) {
  longitude_ = chart::LongitudeFromMapX(text::TwipsOfPixels(xPixels));
}

// The keys continue from the row under the mouse. The position goes out in twips, not pixels.
void LatitudeMap::mouseMoveEvent(QMouseEvent* event) {
  StartKeysAt(event->position().y() * kTwipsPerPixel);
  PointAtColumn(event->position().x());
  emit moved(event->position().y() * kTwipsPerPixel);
}

// Left and Right change only the longitude, then fall through to emit moved for the unchanged row,
// so the crosshair is redrawn along the same path as an up or down move.
void LatitudeMap::keyPressEvent(QKeyEvent* event) {
  int row = keyRow_;
  switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right: {
      // From the column of the longitude held, or of the Greenwich meridian.
      const int columns = (event->modifiers() & Qt::ControlModifier) ? 10 : 1;
      // Ctrl+Left at column 100 gives 90. Results are clamped to columns 0 through width minus 1.
      const double column = text::PixelsOfTwips(chart::MapXOfLongitude(longitude_.value_or(0.0)));
      PointAtColumn(std::clamp(column + (event->key() == Qt::Key_Left ? -columns : columns), 0.0,
                               width() - 1.0));
      break;
    }
    case Qt::Key_Up:
      row -= 1;
      break;
    case Qt::Key_Down:
      row += 1;
      break;
    case Qt::Key_PageUp:
      row -= 10;
      break;
    case Qt::Key_PageDown:
      row += 10;
      break;
    case Qt::Key_Home:
      row = kEquatorRow;
      break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      // Picking does not move the guide or the row.
      emit picked();
      return;
    default:
      // Other keys, Tab among them, go to QLabel's handling.
      QLabel::keyPressEvent(event);
      return;
  }
  // Page Up from row 5 gives -5, clamped to row 0.
  keyRow_ = std::clamp(row, 0, height() - 1);
  emit moved(keyRow_ * kTwipsPerPixel);
}

// A repaint shows or removes the focus frame.
void LatitudeMap::focusInEvent(QFocusEvent* event) {
  QLabel::focusInEvent(event);
  update();
}

void LatitudeMap::focusOutEvent(QFocusEvent* event) {
  QLabel::focusOutEvent(event);
  update();
}
// A press only records where it began; the guide or the band is drawn as moves arrive.
void LatitudeMap::mousePressEvent(QMouseEvent* event) {
  emit pressed(event->position().y() * kTwipsPerPixel);
}
// The longitude is taken from the release's column before the release is reported.
void LatitudeMap::mouseReleaseEvent(QMouseEvent* event) {
  PointAtColumn(event->position().x());
  emit released(event->position().y() * kTwipsPerPixel);
}

// With not-xor, the guide, the crosshair and the band invert the map under them, so they show on
// both light and dark land and sea.
void LatitudeMap::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  QPainter painter(this);
  // Not-xor: drawn twice, the map comes back; here the map is repainted each time instead.
  painter.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
  if (guide_) {
    painter.setPen(Qt::black);
    if (longitude_) {
      // The arms leave the point itself out of the upright one: inverted twice, it would
      // not show.
      const int x = qRound(text::PixelsOfTwips(chart::MapXOfLongitude(*longitude_)));
      const int y = *guide_;
      painter.drawLine(x - kCrossArm, y, x + kCrossArm, y);
      painter.drawLine(x, y - kCrossArm, x, y - 1);
      painter.drawLine(x, y + 1, x, y + kCrossArm);
    } else {
      // Without a longitude the guide is a full-width line across the row.
      painter.drawLine(0, *guide_, width(), *guide_);
    }
  }
  if (band_) {
    painter.fillRect(QRect(0, band_->first, width(), band_->second - band_->first + 1),
                     colours::kPickerBand);
  }
  // The frame switches back to normal composition, so it is drawn plain white instead of being
  // inverted.
  if (hasFocus()) {
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}

// The latitude and longitude are held by reference and change as the user points, not only on a
// pick. The search strip above the map exists only when a catalogue is given.
frmLatitudeSelect::frmLatitudeSelect(float& yDegree, std::optional<double>& xDegree, QWidget* owner,
                                     PlaceCatalogue* catalogue)
    : QDialog(owner), yDegree_(yDegree), xDegree_(xDegree), catalogue_(catalogue) {
  setObjectName(QStringLiteral("frmLatitudeSelect"));
  setWindowTitle(QStringLiteral("Latitide of brith - Please Select"));
  SetHelpPage(this, QStringLiteral("latitude.html"));
  setWindowFlags(kToolWindowFlags);
  setWindowModality(Qt::WindowModal);
  setAccessibleName(tr("Latitude of birth"));
  SetBack(this, colours::kPickerBack);

  const int top = catalogue_ ? kSearchHeight : 0;
  Picture1 = new LatitudeMap(this);
  Picture1->move(0, top);
  Label1 = new QLabel(QString::fromStdString(chart::LatitudeText(yDegree_)), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setAlignment(Qt::AlignCenter);
  Label1->setFont(Tahoma(9.75, kBold));
  SetTextColour(Label1, colours::kLightYellow);
  // The latitude line sits 2 pixels under the map. The longitude line shares its row on the right
  // half.
  Label1->setGeometry(0, top + Picture1->height() + 2, Picture1->width(), 20);
  lblLongitude = new QLabel(this);
  lblLongitude->setObjectName(QStringLiteral("lblLongitude"));
  lblLongitude->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  lblLongitude->setFont(Tahoma(8.25, kBold));
  SetTextColour(lblLongitude, colours::kLightYellow);
  lblLongitude->setGeometry(Picture1->width() / 2 + 40, Label1->y(), Picture1->width() / 2 - 44,
                            Label1->height());
  setFixedSize(Picture1->width(), top + Picture1->height() + 24);
  if (catalogue_) {
    BuildPlaceSearch();
  }

  // Every move both redraws and takes the latitude pointed at.
  connect(Picture1, &LatitudeMap::moved, this, [this](double y) {
    picked_ = true;  // closing now takes the latitude pointed at
    Point(y);
  });
  connect(Picture1, &LatitudeMap::pressed, this, [this](double y) {
    held_ = true;
    pressY_ = y;
  });
  // A click without a drag keeps the latitude the last move set. A drag takes the latitude where
  // it was released. Either way the longitude under the release is taken and the dialog closes.
  connect(Picture1, &LatitudeMap::released, this, [this](double y) {
    held_ = false;
    if (y != pressY_) {
      yDegree_ = chart::LatitudeFromMapY(y);
    }
    xDegree_ = Picture1->Longitude();
    picked_ = true;
    accept();  // hides the picker and hands the latitude to the main window
  });
  // Enter or Space: the latitude under the guide, which every move has already taken; before
  // any move it is the latitude the picker opened at, and nothing changes.
  connect(Picture1, &LatitudeMap::picked, this, [this] {
    held_ = false;
    accept();
  });
  // The guide starts at the latitude held, for the eye, the keys and a screen reader.
  const double heldY = chart::MapYOfLatitude(yDegree_);
  Picture1->StartKeysAt(heldY);
  Picture1->StartAtLongitude(xDegree_);
  Picture1->ShowGuide(qRound(heldY / kTwipsPerPixel));
  ShowLatitude(yDegree_);
  Picture1->setFocus();
  CentreOn(this, owner);
}

// When no button is held, the guide follows the row. While dragging, a band runs from the press
// row to the current row, and a drag back to the press point leaves the display as it was. The
// latitude always follows the position.
void frmLatitudeSelect::Point(double yTwips) {
  const int y = qRound(yTwips / kTwipsPerPixel);
  if (!held_) {
    Picture1->ShowGuide(y);
  } else if (yTwips != pressY_) {
    Picture1->ShowBand(qRound(pressY_ / kTwipsPerPixel), y);
  }
  ShowLatitude(chart::LatitudeFromMapY(yTwips));
}

// Writes through the held references, so the caller's values follow the pointer before any pick.
void frmLatitudeSelect::ShowLatitude(float latitude) {
  yDegree_ = latitude;
  xDegree_ = Picture1->Longitude();
  Label1->setText(QString::fromStdString(chart::LatitudeText(yDegree_)));
  lblLongitude->setText(xDegree_ ? tr("longitude %1").arg(LongitudeText(*xDegree_)) : QString());
  Picture1->ShowLatitude(yDegree_);
}

// Widens the dialog by the list's width. The list lies right of the map, and its status line
// shares the latitude label's row. Both the box and the list are filtered so their keys reach
// eventFilter.
void frmLatitudeSelect::BuildPlaceSearch() {
  // The search across the top, the places found beside the map.
  const int listLeft = Picture1->width() + 4;
  setFixedSize(listLeft + kListWidth, height());
  txtPlace = new QLineEdit(this);
  txtPlace->setObjectName(QStringLiteral("txtPlace"));
  txtPlace->setGeometry(4, 4, width() - 8, kSearchHeight - 8);
  txtPlace->setPlaceholderText(tr("Town or city of birth"));
  txtPlace->setAccessibleName(tr("Place of birth"));
  txtPlace->setAccessibleDescription(
      tr("Type a town or city; Down goes to the places found, where Enter chooses one"));
  txtPlace->setClearButtonEnabled(true);
  txtPlace->setMaxLength(static_cast<int>(places::kLongestPlaceText));
  txtPlace->installEventFilter(this);

  lstPlaces = new QListWidget(this);
  lstPlaces->setObjectName(QStringLiteral("lstPlaces"));
  lstPlaces->setGeometry(listLeft, kSearchHeight, kListWidth - 4, Picture1->height());
  lstPlaces->setAccessibleName(tr("Places found"));
  lstPlaces->setFont(Tahoma(8.25));
  lstPlaces->installEventFilter(this);

  lblPlaces = new QLabel(this);
  lblPlaces->setObjectName(QStringLiteral("lblPlaces"));
  lblPlaces->setGeometry(listLeft, Label1->y(), kListWidth - 4, Label1->height());
  lblPlaces->setAlignment(Qt::AlignCenter);
  lblPlaces->setFont(Tahoma(8.25, kBold));
  SetTextColour(lblPlaces, colours::kLightYellow);
  SetPlacesLine(tr("Type the place of birth above"));

  connect(txtPlace, &QLineEdit::textEdited, this, &frmLatitudeSelect::Suggest);
  connect(lstPlaces, &QListWidget::currentRowChanged, this, &frmLatitudeSelect::Mark);
  connect(lstPlaces, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    // Row i of the list is found_[i], because ListFound adds them in the same order.
    Choose(found_[static_cast<std::size_t>(lstPlaces->row(item))]);
  });
  // Once the catalogue is ready, the typed text is searched again and a key pressed while waiting
  // is replayed once. The exchange resets it to 0, so later ready signals do not repeat it.
  connect(catalogue_, &PlaceCatalogue::ready, this, [this] {
    Suggest(txtPlace->text());
    if (const int key = std::exchange(pendingKey_, 0)) {
      SearchKey(key);
    }
  });
  setTabOrder(Picture1, txtPlace);
  setTabOrder(txtPlace, lstPlaces);
}

// Only key presses are handled, and only those listed are consumed; every other key takes its
// normal course.
bool frmLatitudeSelect::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) {
    return QDialog::eventFilter(watched, event);
  }
  const int key = static_cast<QKeyEvent*>(event)->key();
  if (watched == txtPlace &&
      (key == Qt::Key_Down || key == Qt::Key_Return || key == Qt::Key_Enter)) {
    SearchKey(key);
    return true;
  }
  if (watched == lstPlaces) {
    // Up on the first row, or with no row current, returns to the search box.
    if (key == Qt::Key_Up && lstPlaces->currentRow() <= 0) {
      txtPlace->setFocus();
      return true;
    }
    if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) &&
        lstPlaces->currentRow() >= 0) {
      Choose(found_[static_cast<std::size_t>(lstPlaces->currentRow())]);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frmLatitudeSelect::SearchKey(int key) {
  // While the catalogue is still loading and text has been typed, the key waits for ready. With an
  // empty box the key runs at once and, with nothing found, does nothing.
  if (!catalogue_->Ready() && !txtPlace->text().trimmed().isEmpty()) {
    pendingKey_ = key;  // the list is on its way
    return;
  }
  if (key == Qt::Key_Down) {
    if (lstPlaces->count() > 0) {
      lstPlaces->setFocus();
      lstPlaces->setCurrentRow(0);
    }
  } else if (!found_.empty() && !nearOnly_) {
    // Enter in the box without going down the list: the first place found. Places with a
    // name like the one typed are only offered: one of them is chosen in the list.
    Choose(found_.front());
  }
}

// Each edit starts from an empty list and clears the near-only flag. For a total of 1 it shows
// "One place found". A total of 25 with 10 listed shows "The first 10 of 25 places". A total of 4
// shows "4 places found".
void frmLatitudeSelect::Suggest(const QString& text) {
  found_.clear();
  nearOnly_ = false;
  lstPlaces->clear();
  const QString name = text.trimmed();
  if (name.isEmpty()) {
    SetPlacesLine(tr("Type the place of birth above"));
    return;
  }
  // Start is asked for the catalogue, and the ready handler repeats this search.
  if (!catalogue_->Ready()) {
    catalogue_->Start();
    SetPlacesLine(tr("Looking up the places..."));
    return;  // asked again when they are ready
  }
  // The short line is shown, with the problem as its tooltip and accessible description.
  if (const std::string problem = catalogue_->Problem(); !problem.empty()) {
    SetPlacesLine(tr("The places could not be read"), QString::fromStdString(problem));
    return;
  }
  const places::Found found = catalogue_->Search(text.toStdString(), kMostPlacesOffered);
  if (!found.places.empty()) {
    ListFound(found.places);
    SetPlacesLine(found.total == 1 ? tr("One place found")
                  : found.total > found_.size()
                      ? tr("The first %1 of %2 places").arg(found_.size()).arg(found.total)
                      : tr("%1 places found").arg(found.total));
    return;
  }
  // Nothing by that name: the places with a name like it are offered instead.
  nearOnly_ = true;
  ListFound(catalogue_->Near(text.toStdString(), kMostPlacesOffered));
  const QString whole = tr("No place called \"%1\"").arg(name);
  SetPlacesLine(
      NoPlaceLine(name),
      found_.empty() ? whole : tr("%1; places with a name like it are listed").arg(whole));
}

// Replaces found_ and appends the items. The list must already be cleared, as Suggest does, to
// keep the rows and found_ aligned.
void frmLatitudeSelect::ListFound(const std::vector<places::Place>& found) {
  found_ = found;
  for (const places::Place& place : found_) {
    lstPlaces->addItem(QString::fromStdString(places::PlaceText(place)));
  }
}

// The room is the label's width minus the message with an empty name. A long name is cut in the
// middle so that the whole line fits.
QString frmLatitudeSelect::NoPlaceLine(const QString& name) const {
  const QString empty = tr("No place called \"%1\"").arg(QString());
  const int room = lblPlaces->width() - lblPlaces->fontMetrics().horizontalAdvance(empty);
  return tr("No place called \"%1\"")
      .arg(lblPlaces->fontMetrics().elidedText(name, Qt::ElideMiddle, room));
}

void frmLatitudeSelect::Mark(int row) {
  // A row of -1 arrives when the list is cleared; it and any row past found_ are ignored.
  if (row < 0 || static_cast<std::size_t>(row) >= found_.size()) {
    return;
  }
  // The guide on the place's row; the label gives the place's own latitude, as the main
  // window will show it. Only choosing the place takes it.
  const places::Place& place = found_[static_cast<std::size_t>(row)];
  const auto latitude = static_cast<float>(place.latitudeDegrees);
  const double y = chart::MapYOfLatitude(latitude);
  Picture1->StartKeysAt(y);
  Picture1->StartAtLongitude(place.longitudeDegrees);
  // Point takes its latitude back from the map row. The ShowLatitude after it then replaces that
  // latitude with the place's exact one.
  Point(y);
  ShowLatitude(latitude);
}

// Takes the place's exact coordinates, not a map row, and closes the dialog.
void frmLatitudeSelect::Choose(const places::Place& place) {
  chosen_ = place;
  yDegree_ = static_cast<float>(place.latitudeDegrees);
  xDegree_ = place.longitudeDegrees;
  held_ = false;
  accept();
}

void frmLatitudeSelect::SetPlacesLine(const QString& text, const QString& detail) {
  lblPlaces->setText(text);
  lblPlaces->setAccessibleName(text);
  lblPlaces->setToolTip(detail);
  lblPlaces->setAccessibleDescription(detail);
  // An empty text hides the line.
  lblPlaces->setVisible(!text.isEmpty());
}

void frmLatitudeSelect::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    return;  // only a pick or the close box ends the picker
  }
  QDialog::keyPressEvent(event);
}

// The values live in the picker and are written through by the dialog. The search is built only
// when a place callback is given. Each call opens a new window, deleted when it closes. A chosen
// place goes to its callback. Otherwise the latitude callback runs only when the window reports a
// pick, so closing without one calls neither.
void LatitudePicker::Open(QWidget* owner, double latitude, std::optional<double> longitude,
                          Picked done, std::function<void(const places::Place&)> placeChosen) {
  yDegree_ = static_cast<float>(latitude);
  xDegree_ = longitude;
  window_ = new frmLatitudeSelect(yDegree_, xDegree_, owner, placeChosen ? places_ : nullptr);
  window_->setAttribute(Qt::WA_DeleteOnClose);  // closed by a pick or the close box
  QObject::connect(window_, &QDialog::finished, window_,
                   [this, done = std::move(done), placeChosen = std::move(placeChosen)] {
                     if (window_->ChosenPlace() && placeChosen) {
                       placeChosen(*window_->ChosenPlace());
                     } else if (window_->LatitudePicked()) {
                       done(yDegree_, xDegree_);
                     }
                   });
  window_->open();
}

}  // namespace velmorix::ui
