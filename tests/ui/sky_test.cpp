// The sky views: the planet signs of a reading, the solar-system drawing and the latitude
// picker, with the main window's side of them.
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>
#include <cmath>
#include <future>
#include <optional>

#include "chart/calculate_chart.h"
#include "chart/sky_layout.h"
#include "places/geonames_places.h"
#include "sky/true_sky.h"
#include "support/birth_typed.h"
#include "support/modal_messages.h"
#include "support/readings.h"
#include "ui/main/frmMain.h"
#include "ui/platform/message_boxes.h"
#include "ui/sky/frmLatitudeSelect.h"
#include "ui/sky/frmPlanetSigns.h"
#include "ui/sky/frmSolarSystem.h"
#include "ui/sky/place_catalogue.h"

using namespace velmorix;
using namespace velmorix::ui;

Q_DECLARE_METATYPE(velmorix::places::Place)

namespace {

chart::ChartResult ReadingAtJ2000() {
  return testing::ReadingOn(1, 1, 2000);
}

// The pointer moved over the map, without a button, to a row of its pixels.
void PointAt(LatitudeMap* map, int row, int column = 100) {
  const QPointF at(column, row);
  QMouseEvent move(QEvent::MouseMove, at, map->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(map, &move);
}

places::Place Town(const char* name, const char* region, const char* country, const char* zone,
                   double latitude, double longitude, std::uint32_t people) {
  places::Place place;
  place.name = name;
  place.region = region;
  place.country = country;
  place.timeZone = zone;
  place.latitudeDegrees = latitude;
  place.longitudeDegrees = longitude;
  place.population = people;
  return place;
}

// Types as a keyboard does, letters beyond ASCII included.
void Type(QWidget* box, const QString& text) {
  for (const QChar c : text) {
    QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
  }
}

// A gazetteer of a few places, read as the program reads its own: on another thread.
std::vector<places::Place> FewPlaces() {
  return {Town("Gotha", "Thuringia", "Germany", "Europe/Berlin", 50.9488, 10.7018, 45000),
          Town("Göttingen", "Lower Saxony", "Germany", "Europe/Berlin", 51.5344, 9.9323, 122149),
          Town("Mumbai", "Maharashtra", "India", "Asia/Kolkata", 19.0728, 72.8826, 12691836)};
}

// The picker opened as the program opens it over those few places, keeping what it hands
// back: a latitude, or a place chosen.
struct PlacePicker {
  explicit PlacePicker(PlaceCatalogue::Loader loader = FewPlaces) : catalogue(std::move(loader)) {
    picker.Open(
        &owner, 0.0, std::nullopt, [this](float degrees, auto) { picked = degrees; },
        [this](const places::Place& place) { chosen = place; });
  }
  frmLatitudeSelect* Window() const { return picker.Window(); }

  QWidget owner;
  PlaceCatalogue catalogue;
  LatitudePicker picker{&catalogue};
  std::optional<float> picked;
  std::optional<places::Place> chosen;
};

// A gazetteer that is read only when the test lets it, as a slow disk would give it.
class SlowGazetteer {
 public:
  PlaceCatalogue::Loader Loader() {
    return [read = read_.get_future().share()] {
      read.wait();
      return FewPlaces();
    };
  }
  void Let() {
    if (!let_) {
      let_ = true;
      read_.set_value();
    }
  }

 private:
  std::promise<void> read_;
  bool let_ = false;
};

// The main window with the picker over those few places, wired as the program wires them,
// the birth details typed.
struct WindowWithPicker {
  WindowWithPicker(int day, int month, int year, const QString& time) {
    QObject::connect(&window, &frmMain::latitudePickerRequested, &window, [this] {
      picker.Open(
          &window, window.Details().Latitude, window.Longitude(),
          [this](float latitude, std::optional<double> longitude) {
            window.ApplyPickedLatitude(latitude, longitude);
          },
          [this](const places::Place& place) { window.ApplyPlace(place); });
    });
    window.show();
    testing::TypeBirth(window, QStringLiteral("Ada"), QString::number(day), month,
                       QString::number(year), time);
  }
  frmLatitudeSelect* OpenPicker() {
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("Command5")), Qt::LeftButton);
    return picker.Window();
  }
  QString Caption(const char* name) const {
    return window.findChild<QLabel*>(QString::fromLatin1(name))->text();
  }

  testing::ModalMessages messages;
  frmMain window{messages};
  PlaceCatalogue catalogue{FewPlaces};
  LatitudePicker picker{&catalogue};
};

}  // namespace

class SkyTest : public QObject {
  Q_OBJECT

 private slots:
  void planetSignsListTheElevenBodies() {
    const chart::ChartResult r = ReadingAtJ2000();
    QString help;
    frmPlanetSigns window(
        r, [&](const QString& page) { help = page; }, nullptr);
    window.show();
    QCOMPARE(window.windowTitle(), QStringLiteral(" Signs of Planets"));
    const char* expected[11] = {"Scorpio",     "Capricorn", "Sagittarius", "Aquarius",
                                "Aries",       "Taurus",    "Aquarius",    "Aquarius",
                                "Sagittarius", "Leo",       "Aquarius"};
    for (int i = 0; i < 11; ++i) {
      QCOMPARE(window.findChild<QLabel*>(QStringLiteral("Label10_%1").arg(i))->text(),
               QString::fromLatin1(expected[i]));
    }
    QCOMPARE(window.findChild<QLabel*>(QStringLiteral("Label21"))->text(),
             QStringLiteral("Moon NN"));
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
    QCOMPARE(help, QStringLiteral("planet-signs.html"));
    // Every control lies wholly inside the window, and every caption shows its whole text
    // ("Sagittarius" the longest sign).
    for (QWidget* control : window.findChildren<QWidget*>()) {
      QVERIFY2(window.rect().contains(control->geometry()), qPrintable(control->objectName()));
      if (auto* label = qobject_cast<QLabel*>(control)) {
        QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
                 qPrintable(label->text()));
      }
    }
    QTest::keyClick(&window, Qt::Key_Escape);
    QVERIFY(!window.isVisible());
  }

  void solarSystemAnglesAndPlaces() {
    const chart::ChartResult r = ReadingAtJ2000();
    const std::array<float, 10> angles = chart::ViewAngles(r.UniversalBirthTime);
    QVERIFY(std::abs(angles[0] - 341.5F) < 0.1F);  // the Earth up and a little left of the Sun
    // At the smallest window the drawing is 6000 twips wide.
    const chart::SolarSystemLayout layout = chart::LayOutSolarSystem(angles, 6000, 6400);
    QVERIFY(std::abs(layout.ringSpacing - 6000.0 / 23.0) < 1e-3);
    QVERIFY(std::abs(layout.ringRadius[9] - 2397.8) < 0.1);
    const double earthRadius = 3 * layout.ringSpacing + 50;
    const double a = static_cast<double>(angles[0]) * 3.14159265358979323846 / 180.0;
    QVERIFY(std::abs(layout.pictures[0].left - (3000 - 120 + earthRadius * std::sin(a))) < 1e-6);
    QVERIFY(std::abs(layout.pictures[0].top - (3200 - 120 - earthRadius * std::cos(a))) < 1e-6);
    QVERIFY(layout.pictures[0].top < 3200 - 120);   // above the Sun's centre
    QVERIFY(layout.pictures[0].left < 3000 - 120);  // and left of it
    QCOMPARE(layout.pictures[10].left, 3000 - 202.5);
    // The Moon on its little circle, centred 50 twips right of and above the Earth's centre.
    const double m = static_cast<double>(angles[9]) * 3.14159265358979323846 / 180.0;
    const double s = layout.ringSpacing / 2.1;
    QVERIFY(std::abs(layout.pictures[9].left -
                     (layout.pictures[0].left + 52.5 + s * std::sin(m) + 50)) < 1e-6);
  }

  void solarSystemWindowFollowsItsSize() {
    const chart::ChartResult r = ReadingAtJ2000();
    frmSolarSystem window(r.UniversalBirthTime, {}, nullptr);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.resize(100, 100);
    QCOMPARE(window.size(), QSize(567, 460));  // never below 8500 x 6900 twips
    QCOMPARE(window.Picture1->width(), 567 - 167);
    QVERIFY(!window.Image1[9]->isVisible());
    window.findChild<QCheckBox*>(QStringLiteral("Check1"))->setChecked(true);
    QVERIFY(window.Image1[9]->isVisible());
    window.findChild<QCheckBox*>(QStringLiteral("Check2"))->setChecked(true);
    QVERIFY(window.Image1[9]->isVisible());  // the background leaves the Moon as it was
    // A screen reader hears where each body stands, in whole degrees 0..359.
    QCOMPARE(window.Image1[0]->accessibleDescription(),
             QStringLiteral("341 degrees round its circle, clockwise from the top"));
    for (std::size_t i = 1; i < 10; ++i) {
      const int degrees = window.Image1[i]->accessibleDescription().section(' ', 0, 0).toInt();
      QVERIFY(degrees >= 0 && degrees < 360);
    }
    window.resize(900, 700);
    const chart::SolarSystemLayout& layout = window.Picture1->Layout();
    QVERIFY(std::abs(layout.ringSpacing - (900 - 167) * 15 / 23.0) < 1e-3);
    QCOMPARE(window.Image1[0]->pos(),
             QPoint(qRound(layout.pictures[0].left / 15), qRound(layout.pictures[0].top / 15)));
    // The rings sit in the middle of the picture, give or take the frame's few pixels.
    QVERIFY2(std::abs(layout.centre.top / 15 - window.Picture1->height() / 2.0) < 5,
             qPrintable(QString::number(layout.centre.top / 15)));
    QVERIFY(std::abs(layout.centre.left / 15 - window.Picture1->width() / 2.0) < 1);
  }

  void latitudeFromTheMap_data() {
    QTest::addColumn<double>("y");
    QTest::addColumn<float>("latitude");
    QTest::addColumn<QString>("text");
    QTest::newRow("equator") << 1395.0 << 0.0F << "0 \u00B0";
    QTest::newRow("top edge") << 0.0 << 78.46875F << "78 \u00B0";
    QTest::newRow("bottom edge") << 2790.0 << -78.46875F << "-78 \u00B0";
    QTest::newRow("the nearest whole degree") << 855.0 << 30.375F << "30 \u00B0";
    QTest::newRow("the nearest, upwards") << 660.0 << 41.34375F << "41 \u00B0";
    QTest::newRow("the nearest, south") << 2130.0 << -41.34375F << "-41 \u00B0";
    QTest::newRow("a pixel below the equator") << 1410.0 << -0.84375F << "-1 \u00B0";
    QTest::newRow("far above the map") << -5000.0 << 90.0F << "90 \u00B0";
    QTest::newRow("beyond a 16-bit position") << 1e9 << -90.0F << "-90 \u00B0";
  }

  void latitudeFromTheMap() {
    QFETCH(double, y);
    QFETCH(float, latitude);
    QFETCH(QString, text);
    QCOMPARE(chart::LatitudeFromMapY(y), latitude);
    QCOMPARE(QString::fromStdString(chart::LatitudeText(chart::LatitudeFromMapY(y))), text);
  }

  void pickingALatitudeChangesTheAscendant() {
    // The real picker, opened as the program opens it.
    testing::ModalMessages messages;
    frmMain window(messages);
    LatitudePicker picker;
    connect(&window, &frmMain::latitudePickerRequested, &window, [&] {
      picker.Open(&window, window.Details().Latitude, window.Longitude(),
                  [&window](float latitude, std::optional<double> longitude) {
                    window.ApplyPickedLatitude(latitude, longitude);
                  });
    });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.findChild<QLineEdit*>(QStringLiteral("Text2"))->setText(QStringLiteral("1"));
    window.findChild<QComboBox*>(QStringLiteral("Combo1"))->setCurrentIndex(1);
    window.findChild<QLineEdit*>(QStringLiteral("Text4"))->setText(QStringLiteral("2002"));
    window.findChild<QLineEdit*>(QStringLiteral("Text12"))->setText(QStringLiteral("06:00"));

    // Press and release on the map at 33.75 degrees south (y = 1395 + 600 twips = 133 px).
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("Command5")), Qt::LeftButton);
    LatitudeMap* map = picker.Window()->Picture1;
    QTest::mouseMove(map, QPoint(100, 100));
    QTest::mousePress(map, Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseMove(map, QPoint(100, 133));
    QCOMPARE(picker.Window()->Label1->text(), QStringLiteral("-34 \u00B0"));
    QTest::mouseRelease(map, Qt::LeftButton, {}, QPoint(100, 133));
    QTRY_VERIFY(!picker.Window());
    QCOMPARE(window.findChild<QLabel*>(QStringLiteral("Label32"))->text(),
             QStringLiteral("34\u00B0S"));
    QCOMPARE(window.Details().Latitude, -33.75);
    QCOMPARE(window.findChild<QLabel*>(QStringLiteral("Label31"))->text(),
             QStringLiteral("AQUARIUS"));

    // Closing without pointing keeps the picker's last value: the same latitude again.
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("Command5")), Qt::LeftButton);
    QTest::keyClick(picker.Window(), Qt::Key_Escape);  // Esc does nothing here
    QVERIFY(picker.Window()->isVisible());
    picker.Window()->close();
    QTRY_VERIFY(!picker.Window());
    QCOMPARE(window.findChild<QLabel*>(QStringLiteral("Label32"))->text(),
             QStringLiteral("34\u00B0S"));

    // Pointing, then closing with the close box, takes the last latitude pointed at.
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("Command5")), Qt::LeftButton);
    LatitudeMap* again = picker.Window()->Picture1;
    PointAt(again, 57);
    QCOMPARE(picker.Window()->Label1->text(), QStringLiteral("30 \u00B0"));
    picker.Window()->close();
    QTRY_VERIFY(!picker.Window());
    QCOMPARE(window.findChild<QLabel*>(QStringLiteral("Label32"))->text(),
             QStringLiteral("30\u00B0N"));
  }

  // The keys move the guide by rows and columns of the map from where it last was (or from
  // the held latitude), the labels and the screen reader follow, and Enter or Space picks.
  // Without a move across the map there is no longitude.
  void theKeysPickALatitude_data() {
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("pointerRow");  // a move of the pointer before the keys, or -1
    QTest::addColumn<float>("latitude");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("longitude");  // of the point picked, or empty for none
    const int up = Qt::Key_Up, down = Qt::Key_Down, pageUp = Qt::Key_PageUp,
              pageDown = Qt::Key_PageDown, home = Qt::Key_Home, left = Qt::Key_Left,
              right = Qt::Key_Right;
    QTest::newRow("one row down") << QList<int>{down} << -1 << -0.84375F << "-1 \u00B0"
                                  << "";
    QTest::newRow("two rows up") << QList<int>{up, up} << -1 << 1.6875F << "2 \u00B0"
                                 << "";
    QTest::newRow("ten rows up") << QList<int>{pageUp} << -1 << 8.4375F << "8 \u00B0"
                                 << "";
    QTest::newRow("held at the bottom row")
        << QList<int>(20, pageDown) << -1 << -77.625F << "-78 \u00B0"
        << "";
    QTest::newRow("held at the top row") << QList<int>(20, pageUp) << -1 << 78.46875F << "78 \u00B0"
                                         << "";
    QTest::newRow("home is the equator")
        << QList<int>{pageUp, pageUp, up, home} << -1 << 0.0F << "0 \u00B0"
        << "";
    // Column 100 of 308 is 62.5 degrees west at its middle.
    QTest::newRow("from where the pointer was") << QList<int>{up} << 57 << 31.21875F << "31 \u00B0"
                                                << "63\u00B0W";
    // The Greenwich meridian's column runs from 0 to 1.17 degrees east.
    QTest::newRow("a column east of Greenwich") << QList<int>{right} << -1 << 0.0F << "0 \u00B0"
                                                << "2\u00B0E";
    QTest::newRow("a column west of Greenwich") << QList<int>{left} << -1 << 0.0F << "0 \u00B0"
                                                << "1\u00B0W";
    QTest::newRow("held at the western edge") << QList<int>(200, left) << -1 << 0.0F << "0 \u00B0"
                                              << "179\u00B0W";
    QTest::newRow("from the pointer, west")
        << QList<int>{left, left, down} << 57 << 29.53125F << "30 \u00B0"
        << "65\u00B0W";
  }
  void theKeysPickALatitude() {
    QFETCH(QList<int>, keys);
    QFETCH(int, pointerRow);
    QFETCH(float, latitude);
    QFETCH(QString, text);
    QFETCH(QString, longitude);
    for (const Qt::Key pick : {Qt::Key_Return, Qt::Key_Space}) {
      QWidget owner;
      LatitudePicker picker;
      std::optional<float> picked;
      std::optional<double> pickedLongitude;
      picker.Open(&owner, 0.0, std::nullopt, [&](float degrees, std::optional<double> east) {
        picked = degrees;
        pickedLongitude = east;
      });
      LatitudeMap* map = picker.Window()->Picture1;
      QCOMPARE(map->focusPolicy(), Qt::StrongFocus);
      if (pointerRow >= 0) {
        PointAt(map, pointerRow);
      }
      for (const int key : keys) {
        QTest::keyClick(map, static_cast<Qt::Key>(key));
      }
      QCOMPARE(picker.Window()->Label1->text(), text);
      QCOMPARE(picker.Window()->lblLongitude->text(),
               longitude.isEmpty() ? QString() : "longitude " + longitude);
      QAccessibleInterface* slider = QAccessible::queryAccessibleInterface(map);
      QCOMPARE(slider->role(), QAccessible::Slider);
      QCOMPARE(slider->text(QAccessible::Name),
               "Latitude of birth: " + text +
                   (longitude.isEmpty() ? QString() : ", longitude " + longitude));
      QCOMPARE(slider->valueInterface()->currentValue().toFloat(), latitude);
      QTest::keyClick(map, pick);
      QTRY_VERIFY(picked.has_value());
      QCOMPARE(*picked, latitude);
      QCOMPARE(pickedLongitude ? QString::fromStdString(places::LongitudeText(*pickedLongitude))
                               : QString(),
               longitude);
    }
  }

  // The picker opens at the latitude it is given (the main window's): its label, its guide
  // and its screen-reader value show it. Enter before any move, or the close box, changes
  // nothing; the keys start from it.
  void thePickerOpensAtTheHeldLatitude() {
    QWidget owner;
    LatitudePicker picker;
    std::optional<float> picked;
    picker.Open(&owner, 48.85341, std::nullopt,
                [&picked](float degrees, auto) { picked = degrees; });
    LatitudeMap* map = picker.Window()->Picture1;
    QCOMPARE(picker.Window()->Label1->text(), QStringLiteral("49 \u00B0"));
    QAccessibleInterface* slider = QAccessible::queryAccessibleInterface(map);
    QCOMPARE(slider->text(QAccessible::Name), QStringLiteral("Latitude of birth: 49 \u00B0"));
    QCOMPARE(slider->valueInterface()->currentValue().toFloat(), 48.85341F);
    // The guide lies on the row of that latitude: inverted there, the map's own colours
    // elsewhere.
    const int row = qRound(chart::MapYOfLatitude(48.85341F) / 15.0);
    const QImage drawn = map->grab().toImage();
    const QImage plain = map->pixmap().toImage();
    QVERIFY(drawn.pixel(10, row) != plain.pixel(10, row));
    QCOMPARE(drawn.pixel(10, row + 3), plain.pixel(10, row + 3));

    QTest::keyClick(map, Qt::Key_Return);
    QTRY_VERIFY(!picker.Window());
    QVERIFY(!picked);
    picker.Open(&owner, 48.85341, std::nullopt,
                [&picked](float degrees, auto) { picked = degrees; });
    picker.Window()->close();
    QTRY_VERIFY(!picker.Window());
    QVERIFY(!picked);
    picker.Open(&owner, 48.85341, std::nullopt,
                [&picked](float degrees, auto) { picked = degrees; });
    QTest::keyClick(picker.Window()->Picture1, Qt::Key_Up);
    QTest::keyClick(picker.Window()->Picture1, Qt::Key_Return);
    QTRY_VERIFY(!picker.Window());
    QCOMPARE(picked, std::optional<float>(chart::LatitudeFromMapY((row - 1) * 15.0)));
  }

  // Opened with a longitude (a place's, or a point picked before), the picker marks the point
  // with a cross instead of a line. The keys keep that exact longitude until they move across
  // the map; a click gives the longitude of the column clicked.
  void thePickerMarksTheHeldPointWithACross() {
    QWidget owner;
    LatitudePicker picker;
    std::optional<std::pair<float, std::optional<double>>> picked;
    const auto open = [&] {
      picker.Open(&owner, 48.85341, 2.3488, [&picked](float latitude, std::optional<double> east) {
        picked = std::make_pair(latitude, east);
      });
      return picker.Window()->Picture1;
    };
    LatitudeMap* map = open();
    QCOMPARE(picker.Window()->lblLongitude->text(), QStringLiteral("longitude 2\u00B0E"));
    QCOMPARE(QAccessible::queryAccessibleInterface(map)->text(QAccessible::Name),
             QStringLiteral("Latitude of birth: 49 \u00B0, longitude 2\u00B0E"));
    const int row = qRound(chart::MapYOfLatitude(48.85341F) / 15.0);
    const int column = qRound(chart::MapXOfLongitude(2.3488) / 15.0);
    QCOMPARE(column, 156);  // 180 + 2.35 degrees, at 308 / 360 columns a degree
    const QImage drawn = map->grab().toImage();
    const QImage plain = map->pixmap().toImage();
    const auto inverted = [&](int x, int y) { return drawn.pixel(x, y) != plain.pixel(x, y); };
    // The arms and the point itself, inverted; the rest of the row and the column, not.
    for (const QPoint& arm : {QPoint(column - 8, row), QPoint(column + 8, row), QPoint(column, row),
                              QPoint(column, row - 8), QPoint(column, row + 8)}) {
      QVERIFY2(inverted(arm.x(), arm.y()),
               qPrintable(QStringLiteral("%1,%2").arg(arm.x()).arg(arm.y())));
    }
    for (const QPoint& off : {QPoint(10, row), QPoint(column + 9, row), QPoint(column, row + 9),
                              QPoint(column + 1, row + 1)}) {
      QVERIFY2(!inverted(off.x(), off.y()),
               qPrintable(QStringLiteral("%1,%2").arg(off.x()).arg(off.y())));
    }

    // Up, then Enter: a row higher, on the very longitude held.
    QTest::keyClick(map, Qt::Key_Up);
    QTest::keyClick(map, Qt::Key_Return);
    QTRY_VERIFY(!picker.Window());
    QCOMPARE(picked->first, chart::LatitudeFromMapY((row - 1) * 15.0));
    QCOMPARE(picked->second, std::optional<double>(2.3488));

    // A click: the middle of the column clicked.
    picked.reset();
    map = open();
    PointAt(map, 40, 250);
    QTest::mouseClick(map, Qt::LeftButton, {}, QPoint(250, 40));
    QTRY_VERIFY(!picker.Window());
    QCOMPARE(picked->first, chart::LatitudeFromMapY(40 * 15.0));
    QCOMPARE(picked->second, std::optional<double>(250.5 / 308.0 * 360.0 - 180.0));
  }

  // Typing a place in the picker, going down the list and choosing it, as a person does
  // with the keys.
  void aPlaceFoundByNameFillsTheBirthDetails_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("month");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("latitude");
    QTest::addColumn<QString>("zone");  // the captions beside GMT
    QTest::addColumn<QString>("correction");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("winter") << "gött" << 1 << "08:00"
                            << "52\u00B0N"
                            << "+01"
                            << "+0"
                            << "Place of birth: Göttingen, Lower Saxony, Germany \u2013 GMT +01:00"
                            << QStringList();
    QTest::newRow("summer") << "GÖTT" << 7 << "08:00"
                            << "52\u00B0N"
                            << "+02"
                            << "-1"
                            << "Place of birth: Göttingen, Lower Saxony, Germany \u2013 GMT +02:00"
                            << QStringList();
    QTest::newRow("half an hour") << "mum" << 1 << "08:00"
                                  << "19\u00B0N"
                                  << "+06"
                                  << "-1"
                                  << "Place of birth: Mumbai, Maharashtra, India \u2013 GMT "
                                     "+05:30 (the reading uses GMT +06)"
                                  << QStringList();
    // A refused time: the zone of noon, and the time's message once, not once a control.
    QTest::newRow("refused time")
        << "gött" << 1 << "9am"
        << "52\u00B0N"
        << "+01"
        << "+0"
        << "Place of birth: Göttingen, Lower Saxony, Germany \u2013 GMT +01:00"
        << QStringList{
               QStringLiteral("Please use 24-hour format (i.e. 13:15), not AM/PM format...")};
  }
  void aPlaceFoundByNameFillsTheBirthDetails() {
    QFETCH(QString, typed);
    QFETCH(int, month);
    QFETCH(QString, time);
    WindowWithPicker w(15, month, 1990, time);
    frmMain& window = w.window;
    testing::ModalMessages& messages = w.messages;
    LatitudePicker& picker = w.picker;
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    frmLatitudeSelect* pickerWindow = w.OpenPicker();
    Type(pickerWindow->txtPlace, typed);
    // The places are read on first use; the list fills when they are there.
    QListWidget* list = pickerWindow->lstPlaces;
    QTRY_COMPARE(list->count(), 1);
    QCOMPARE(pickerWindow->lblPlaces->text(), QStringLiteral("One place found"));
    // Down goes from the search to the list's first place.
    QTest::keyClick(pickerWindow->txtPlace, Qt::Key_Down);
    QCOMPARE(list->currentRow(), 0);
    // Going through the list marks the place on the map.
    QCOMPARE(pickerWindow->Label1->text(), QString(typed == "mum" ? "19 \u00B0" : "52 \u00B0"));
    messages.shown.clear();
    QTest::keyClick(list, Qt::Key_Return);
    QTRY_VERIFY(!picker.Window());

    QTEST(window.findChild<QLabel*>(QStringLiteral("Label32"))->text(), "latitude");
    QTEST(window.findChild<QLabel*>(QStringLiteral("Label45"))->text() +
              window.findChild<QLabel*>(QStringLiteral("Label46"))->text(),
          "zone");
    QTEST(window.findChild<QLabel*>(QStringLiteral("Label44"))->text() +
              window.findChild<QLabel*>(QStringLiteral("Label42"))->text(),
          "correction");
    QLabel* line = window.findChild<QLabel*>(QStringLiteral("lblPlace"));
    QVERIFY(line->isVisible());
    QTEST(line->text(), "line");
    QCOMPARE(line->accessibleName(), line->text());
    QTEST(messages.Texts(), "messages");
    QCOMPARE(window.Details().Latitude, typed == "mum" ? 19.0728 : 51.5344);
    // The picker holds the place's latitude for its next opening.
    QCOMPARE(picker.yDegree(), static_cast<float>(window.Details().Latitude));
    QVERIFY(!window.findChild<QLabel*>(QStringLiteral("Label31"))->text().isEmpty() ||
            time == "9am");

    // A scroll bar moved afterwards wins: the place goes.
    window.findChild<QScrollBar*>(QStringLiteral("VScroll2"))
        ->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QVERIFY(!line->isVisible());
    QCOMPARE(window.PlaceName(), QString());
  }

  // A birth at a time the clocks skipped is read with the zone of just before the change, one
  // at a time that came twice with the first of its zones (summer time); the place line says
  // so, whole for a screen reader and in its tooltip.
  void aClockChangeIsReadAsThePlaceLineSays_data() {
    QTest::addColumn<places::Place>("place");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("zone");  // the captions beside GMT
    QTest::addColumn<QString>("line");
    const places::Place paris =
        Town("Paris", "Île-de-France", "France", "Europe/Paris", 48.85341, 2.3488, 2138551);
    const places::Place london =
        Town("London", "England", "United Kingdom", "Europe/London", 51.50853, -0.12574, 8961989);
    const places::Place newYork = Town("New York", "New York", "United States", "America/New_York",
                                       40.71427, -74.00597, 8804190);
    const places::Place sydney = Town("Sydney", "New South Wales", "Australia", "Australia/Sydney",
                                      -33.86785, 151.20732, 4627345);
    QTest::newRow("Paris, spring")
        << paris << QDate(1990, 3, 25) << "02:30"
        << "+01"
        << "Place of birth: Paris, Île-de-France, France \u2013 GMT +01:00 \u2013 02:30 did not "
           "exist in Paris on 25 March 1990 (the clocks went from 02:00 to 03:00); read with GMT "
           "+01:00";
    QTest::newRow("Paris, autumn")
        << paris << QDate(1990, 9, 30) << "02:30"
        << "+02"
        << "Place of birth: Paris, Île-de-France, France \u2013 GMT +02:00 \u2013 02:30 came twice "
           "in Paris on 30 September 1990 (the clocks went back from 03:00 to 02:00); read with "
           "GMT +02:00, the first of the two";
    QTest::newRow("London, spring")
        << london << QDate(2021, 3, 28) << "01:30"
        << "+00"
        << "Place of birth: London, England, United Kingdom \u2013 GMT +00:00 \u2013 01:30 did "
           "not exist in London on 28 March 2021 (the clocks went from 01:00 to 02:00); read "
           "with GMT +00:00";
    QTest::newRow("New York, spring")
        << newYork << QDate(2021, 3, 14) << "02:30"
        << "-05"
        << "Place of birth: New York, United States \u2013 GMT -05:00 \u2013 02:30 did not "
           "exist in New York on 14 March 2021 (the clocks went from 02:00 to 03:00); read with "
           "GMT -05:00";
    QTest::newRow("Sydney, autumn")
        << sydney << QDate(2021, 4, 4) << "02:30"
        << "+11"
        << "Place of birth: Sydney, New South Wales, Australia \u2013 GMT +11:00 \u2013 02:30 "
           "came twice in Sydney on 4 April 2021 (the clocks went back from 03:00 to 02:00); "
           "read with GMT +11:00, the first of the two";
    QTest::newRow("Sydney, an hour later")
        << sydney << QDate(2021, 4, 4) << "03:30"
        << "+10"
        << "Place of birth: Sydney, New South Wales, Australia \u2013 GMT +10:00";
  }
  void aClockChangeIsReadAsThePlaceLineSays() {
    QFETCH(places::Place, place);
    QFETCH(QDate, date);
    QFETCH(QString, time);
    QFETCH(QString, line);
    WindowWithPicker w(date.day(), date.month(), date.year(), time);
    w.window.ApplyPlace(place);
    QTEST(w.Caption("Label45") + w.Caption("Label46"), "zone");
    auto* placeLine = w.window.findChild<QLabel*>(QStringLiteral("lblPlace"));
    QCOMPARE(placeLine->accessibleName(), line);
    QVERIFY(placeLine->fontMetrics().horizontalAdvance(placeLine->text()) <=
            placeLine->contentsRect().width());
    if (placeLine->text() != line) {
      QCOMPARE(placeLine->toolTip(), line);
      QVERIFY(line.startsWith(placeLine->text().chopped(1)));  // less its ellipsis
    }
    QVERIFY(w.messages.Texts().isEmpty());
  }

  // A point clicked on the map: the place line names it, the true sky takes its longitude
  // and the zone bars' hours, a zone bar moved keeps it (it has no zone of its own), the
  // picker opens on it, and an edit of the date, which resets the latitude, drops it.
  void aPointPickedOnTheMapNamesItsLongitude() {
    WindowWithPicker w(15, 7, 2000, QStringLiteral("12:00"));
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    LatitudeMap* map = w.OpenPicker()->Picture1;
    PointAt(map, 40, 250);
    QTest::mouseClick(map, Qt::LeftButton, {}, QPoint(250, 40));
    QTRY_VERIFY(!w.picker.Window());
    // Row 40 is 44.72 degrees north; column 250 is 112.79 degrees east at its middle.
    const QString line = QStringLiteral("Picked on the map: 45\u00B0N, 113\u00B0E");
    QLabel* lblPlace = w.window.findChild<QLabel*>(QStringLiteral("lblPlace"));
    QVERIFY(lblPlace->isVisible());
    QCOMPARE(lblPlace->text(), line);
    QCOMPARE(lblPlace->accessibleName(), line);
    QCOMPARE(w.Caption("Label32"), QStringLiteral("45\u00B0N"));
    const double east = 250.5 / 308.0 * 360.0 - 180.0;
    QCOMPARE(w.window.Longitude(), std::optional<double>(east));

    // GMT -1 on the zone bar: the point stays, and the true sky reads 12:00 as 13:00 GMT.
    w.window.findChild<QScrollBar*>(QStringLiteral("VScroll2"))
        ->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(w.Caption("Label45") + w.Caption("Label46"), QStringLiteral("-01"));
    QCOMPARE(lblPlace->text(), line);
    const std::optional<sky::SkyRequest> request = w.window.SkyRequest();
    QVERIFY(request);
    QVERIFY(request->timeKnown);
    QCOMPARE(request->time.hour, 13);
    QCOMPARE(request->latitudeDegrees, chart::LatitudeFromMapY(40 * 15.0));
    QCOMPARE(request->longitudeDegrees, std::optional<double>(east));

    frmLatitudeSelect* picker = w.OpenPicker();
    QCOMPARE(picker->lblLongitude->text(), QStringLiteral("longitude 113\u00B0E"));
    picker->close();
    QTRY_VERIFY(!w.picker.Window());
    QCOMPARE(lblPlace->text(), line);

    w.window.findChild<QLineEdit*>(QStringLiteral("Text4"))->setText(QStringLiteral("2001"));
    QVERIFY(!lblPlace->isVisible());
    QCOMPARE(w.window.Longitude(), std::nullopt);
    QCOMPARE(w.window.SkyRequest()->longitudeDegrees, std::nullopt);
  }

  // The true sky is asked for the moment the person meant: the clock time less the place's
  // exact offset of that date (summer time, half hours), or the zone bar's hours without a
  // place, never the correction; without an accepted time, the day of birth on that zone's
  // clocks.
  void theTrueSkyIsAskedForTheMomentMeant_data() {
    QTest::addColumn<int>("place");  // of FewPlaces, or -1
    QTest::addColumn<int>("month");
    QTest::addColumn<QString>("time");
    QTest::addColumn<bool>("timeKnown");
    QTest::addColumn<QDateTime>("universalTime");
    QTest::addColumn<int>("dayOffsetMinutes");
    const auto gmt = [](int month, int day, int hour, int minute) {
      return QDateTime(QDate(2000, month, day), QTime(hour, minute), Qt::UTC);
    };
    QTest::newRow("Göttingen in summer time")
        << 1 << 7 << "12:00" << true << gmt(7, 15, 10, 0) << 0;
    QTest::newRow("Göttingen in winter") << 1 << 1 << "12:00" << true << gmt(1, 15, 11, 0) << 0;
    QTest::newRow("Mumbai, half an hour") << 2 << 1 << "12:00" << true << gmt(1, 15, 6, 30) << 0;
    QTest::newRow("the day before in GMT") << 2 << 1 << "03:10" << true << gmt(1, 14, 21, 40) << 0;
    QTest::newRow("no place: the zone bar") << -1 << 7 << "12:00" << true << gmt(7, 15, 12, 0) << 0;
    QTest::newRow("no time") << 1 << 7 << "" << false << gmt(7, 15, 12, 0) << 120;
    QTest::newRow("a refused time") << 2 << 1 << "9am" << false << gmt(1, 15, 12, 0) << 330;
  }
  void theTrueSkyIsAskedForTheMomentMeant() {
    QFETCH(int, place);
    QFETCH(int, month);
    QFETCH(QString, time);
    WindowWithPicker w(15, month, 2000, time);
    if (place >= 0) {
      w.window.ApplyPlace(FewPlaces()[static_cast<std::size_t>(place)]);
    }
    const std::optional<sky::SkyRequest> request = w.window.SkyRequest();
    QVERIFY(request);
    QTEST(request->timeKnown, "timeKnown");
    const sky::UniversalTime& t = request->time;
    QTEST(QDateTime(QDate(t.year, t.month, t.day), QTime(t.hour, t.minute, t.second), Qt::UTC),
          "universalTime");
    if (!request->timeKnown) {
      QTEST(request->dayOffsetMinutes, "dayOffsetMinutes");
    }
    QCOMPARE(request->latitudeDegrees, w.window.Details().Latitude);
    QCOMPARE(request->longitudeDegrees,
             place >= 0 ? std::optional<double>(
                              FewPlaces()[static_cast<std::size_t>(place)].longitudeDegrees)
                        : std::nullopt);
  }

  // Closing the picker without a pick on the map or a place chosen changes nothing: the
  // latitude, the place line and the reading stay. It opens at the place's latitude.
  void closingWithoutAPickKeepsThePlace_data() {
    QTest::addColumn<bool>("closeBox");
    QTest::addColumn<bool>("throughTheList");  // the places found gone through first
    QTest::newRow("the close box") << true << false;
    QTest::newRow("Enter on the map before any move") << false << false;
    QTest::newRow("the close box after the list") << true << true;
  }
  void closingWithoutAPickKeepsThePlace() {
    QFETCH(bool, closeBox);
    QFETCH(bool, throughTheList);
    WindowWithPicker w(15, 7, 1990, QStringLiteral("08:00"));
    w.window.ApplyPlace(FewPlaces()[1]);  // Göttingen
    const QString line = w.Caption("lblPlace");
    const QString ascendant = w.Caption("Label31");
    QVERIFY(!ascendant.isEmpty());
    for (int opening = 0; opening < 2; ++opening) {
      frmLatitudeSelect* picker = w.OpenPicker();
      QCOMPARE(picker->Label1->text(), QStringLiteral("52 \u00B0"));
      if (throughTheList) {
        Type(picker->txtPlace, QStringLiteral("go"));
        QTRY_COMPARE(picker->lstPlaces->count(), 2);
        QTest::keyClick(picker->txtPlace, Qt::Key_Down);
        QTest::keyClick(picker->lstPlaces, Qt::Key_Down);
        QCOMPARE(picker->Label1->text(), QStringLiteral("51 \u00B0"));  // Gotha
      }
      if (closeBox) {
        picker->close();
      } else {
        QTest::keyClick(picker->Picture1, Qt::Key_Return);
      }
      QTRY_VERIFY(!w.picker.Window());
      QCOMPARE(w.window.Details().Latitude, 51.5344);
      QCOMPARE(w.Caption("Label32"), QStringLiteral("52\u00B0N"));
      QCOMPARE(w.Caption("lblPlace"), line);
      QCOMPARE(w.window.PlaceName(), QStringLiteral("Göttingen, Lower Saxony, Germany"));
      QCOMPARE(w.Caption("Label31"), ascendant);
    }
  }

  // Enter or Down typed while the places are still being read is done when they arrive.
  void keysTypedWhileThePlacesAreReadAreKept_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Down") << int(Qt::Key_Down);
  }
  void keysTypedWhileThePlacesAreReadAreKept() {
    QFETCH(int, key);
    SlowGazetteer gazetteer;
    PlacePicker picker(gazetteer.Loader());
    const auto readAtLast = qScopeGuard([&gazetteer] { gazetteer.Let(); });
    frmLatitudeSelect* window = picker.Window();
    Type(window->txtPlace, QStringLiteral("gött"));
    QCOMPARE(window->lblPlaces->text(), QStringLiteral("Looking up the places..."));
    QTest::keyClick(window->txtPlace, static_cast<Qt::Key>(key));
    QTest::qWait(50);
    QVERIFY(picker.Window());
    QCOMPARE(window->lstPlaces->count(), 0);
    gazetteer.Let();
    if (key == Qt::Key_Return) {
      QTRY_VERIFY(picker.chosen.has_value());
      QCOMPARE(QString::fromStdString(picker.chosen->name), QStringLiteral("Göttingen"));
    } else {
      QTRY_COMPARE(window->lstPlaces->currentRow(), 0);
      QCOMPARE(window->focusWidget(), window->lstPlaces);
      QCOMPARE(window->Label1->text(), QStringLiteral("52 \u00B0"));  // marked on the map
    }
  }

  // More places than the list shows are counted; the search box takes a place's longest
  // name and no more.
  void theLineCountsEveryPlaceFound() {
    PlacePicker picker([] {
      std::vector<places::Place> many;
      for (int i = 0; i < 12; ++i) {
        many.push_back(Town("Springfield", "", "United States", "America/Chicago", 39.8, -89.6,
                            static_cast<std::uint32_t>(20000 + i)));
      }
      return many;
    });
    frmLatitudeSelect* window = picker.Window();
    Type(window->txtPlace, QStringLiteral("spring"));
    QTRY_COMPARE(window->lstPlaces->count(), 10);
    QCOMPARE(window->lblPlaces->text(), QStringLiteral("The first 10 of 12 places"));
    window->txtPlace->setText(QString(300, u'x'));
    QCOMPARE(window->txtPlace->text().size(), 200);
  }

  // A name that finds nothing: the line names it, cut in the middle when it is long, whole in
  // the tooltip and for a screen reader; places with a name like it are offered in the list,
  // to be chosen there, not by Enter in the box.
  void aNameThatFindsNothingOffersNearPlaces() {
    PlacePicker picker;
    frmLatitudeSelect* window = picker.Window();
    QLabel* line = window->lblPlaces;
    const QString longName =
        QStringLiteral("Llanfair") + QString(150, u'x') + QStringLiteral("gogogoch");
    Type(window->txtPlace, longName);
    const QString whole = QStringLiteral("No place called \"%1\"").arg(longName);
    QTRY_VERIFY(line->toolTip().startsWith(whole));
    QVERIFY(line->text().startsWith(QStringLiteral("No place called \"Llanfair")));
    QVERIFY(line->text().endsWith(QStringLiteral("gogogoch\"")));
    QVERIFY(line->text().contains(QChar(0x2026)));
    QVERIFY(line->fontMetrics().horizontalAdvance(line->text()) <= line->width());
    QCOMPARE(line->accessibleDescription(), line->toolTip());

    window->txtPlace->clear();
    Type(window->txtPlace, QStringLiteral("Gotingen"));
    QTRY_COMPARE(line->text(), QStringLiteral("No place called \"Gotingen\""));
    QVERIFY(window->lstPlaces->count() >= 1);
    QCOMPARE(window->lstPlaces->item(0)->text(),
             QStringLiteral("Göttingen, Lower Saxony, Germany"));
    QTest::keyClick(window->txtPlace, Qt::Key_Return);
    QTest::qWait(50);
    QVERIFY(picker.Window());
    QTest::keyClick(window->txtPlace, Qt::Key_Down);
    QTest::keyClick(window->lstPlaces, Qt::Key_Return);
    QTRY_VERIFY(picker.chosen.has_value());
    QCOMPARE(QString::fromStdString(picker.chosen->name), QStringLiteral("Göttingen"));
  }

  // Going down the list and back up, and choosing the second place of several.
  void theListIsWalkedWithTheKeys() {
    PlacePicker picker;
    frmLatitudeSelect* window = picker.Window();
    Type(window->txtPlace, QStringLiteral("go"));
    QTRY_COMPARE(window->lstPlaces->count(), 2);
    QCOMPARE(window->lstPlaces->item(0)->text(),
             QStringLiteral("Göttingen, Lower Saxony, Germany"));
    QCOMPARE(window->lstPlaces->item(1)->text(), QStringLiteral("Gotha, Thuringia, Germany"));
    QCOMPARE(window->lblPlaces->text(), QStringLiteral("2 places found"));
    QTest::keyClick(window->txtPlace, Qt::Key_Down);
    QTest::keyClick(window->lstPlaces, Qt::Key_Down);
    QCOMPARE(window->Label1->text(), QStringLiteral("51 \u00B0"));  // Gotha on the map
    QTest::keyClick(window->lstPlaces, Qt::Key_Up);
    QTest::keyClick(window->lstPlaces, Qt::Key_Up);  // from the top, back to the search
    QCOMPARE(window->lstPlaces->currentRow(), 0);
    QTest::keyClick(window->lstPlaces, Qt::Key_Down);
    QTest::keyClick(window->lstPlaces, Qt::Key_Return);
    QTRY_VERIFY(!picker.Window());
    QVERIFY(picker.chosen.has_value());
    QVERIFY(!picker.picked);
    QCOMPARE(QString::fromStdString(picker.chosen->name), QStringLiteral("Gotha"));
  }

  void aClickOnAPlaceChoosesIt() {
    PlacePicker picker;
    QListWidget* list = picker.Window()->lstPlaces;
    Type(picker.Window()->txtPlace, QStringLiteral("go"));
    QTRY_COMPARE(list->count(), 2);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(1)).center());
    QTRY_VERIFY(!picker.Window());
    QVERIFY(picker.chosen.has_value());
    QVERIFY(!picker.picked);
    QCOMPARE(QString::fromStdString(picker.chosen->name), QStringLiteral("Gotha"));
    QCOMPARE(picker.picker.yDegree(), 50.9488F);
  }

  void aSearchThatFindsNothingSaysWhy_data() {
    QTest::addColumn<bool>("readable");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("detail");
    QTest::newRow("no such place")
        << true << QStringLiteral("Xanadu") << QStringLiteral("No place called \"Xanadu\"")
        << QStringLiteral("No place called \"Xanadu\"");
    QTest::newRow("the gazetteer missing")
        << false << QStringLiteral("Gott") << QStringLiteral("The places could not be read")
        << QStringLiteral("libgeonames.so.0: cannot open shared object file");
  }

  void aSearchThatFindsNothingSaysWhy() {
    QFETCH(bool, readable);
    QFETCH(QString, typed);
    QFETCH(QString, line);
    QFETCH(QString, detail);
    PlacePicker picker(readable ? PlaceCatalogue::Loader(FewPlaces) : [] {
      throw places::GazetteerUnavailable("libgeonames.so.0: cannot open shared object file");
      return std::vector<places::Place>();
    });
    QTest::keyClicks(picker.Window()->txtPlace, typed);
    QLabel* placesLine = picker.Window()->lblPlaces;
    QTRY_COMPARE(placesLine->text(), line);
    QVERIFY(placesLine->fontMetrics().horizontalAdvance(line) <= placesLine->width());
    QCOMPARE(placesLine->toolTip(), detail);
    QCOMPARE(placesLine->accessibleDescription(), detail);
    QCOMPARE(picker.Window()->lstPlaces->count(), 0);
    // Enter finds nothing to choose; the map still picks.
    QTest::keyClick(picker.Window()->txtPlace, Qt::Key_Return);
    QVERIFY(picker.Window());
    QTest::keyClick(picker.Window()->Picture1, Qt::Key_Home);
    QTest::keyClick(picker.Window()->Picture1, Qt::Key_Return);
    QTRY_VERIFY(!picker.Window());
    QVERIFY(!picker.chosen);
    QCOMPARE(picker.picked, std::optional<float>(chart::LatitudeFromMapY(93 * 15)));
  }
};

QTEST_MAIN(SkyTest)
#include "sky_test.moc"
