// Saved names, the settings store and the single running copy.
#include <sys/stat.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLockFile>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>
#include <map>
#include <set>

#include "app/frmSelectName.h"
#include "app/saved_name_commands.h"
#include "app/saved_names.h"
#include "app/settings_store.h"
#include "app/single_instance.h"
#include "places/place.h"
#include "support/birth_typed.h"
#include "support/ordinary_user.h"
#include "support/program_seams.h"
#include "ui/help/frmHselect.h"
#include "ui/main/frmMain.h"
#include "ui/platform/message_boxes.h"
#include "ui/sky/frmBirthChart.h"
#include "ui/sky/frmLatitudeSelect.h"
#include "ui/sky/frmPlanetSigns.h"

using namespace velmorix;
using namespace velmorix::app;

namespace {

// Keeps the pairs in memory, returned in a fixed order of its own; a section named in
// `refused` cannot be changed, as in a file that cannot be written.
class MemoryStore : public SettingsStore {
 public:
  std::vector<std::pair<QString, QByteArray>> ReadSection(const QString& section) override {
    std::vector<std::pair<QString, QByteArray>> pairs;
    for (const auto& [key, value] : sections[section]) pairs.emplace_back(key, value);
    if (reverse)
      std::reverse(pairs.begin(), pairs.end());
    return pairs;
  }
  bool Write(const QString& section, const QString& key, const QByteArray& value) override {
    if (refused.count(section) > 0)
      return false;
    sections[section][key] = value;
    return true;
  }
  bool Remove(const QString& section, const QString& key) override {
    if (refused.count(section) > 0)
      return false;
    sections[section].erase(key);
    return true;
  }
  std::map<QString, std::map<QString, QByteArray>> sections;
  bool reverse = false;
  std::set<QString> refused;
};

// 5 March 1975 as the reading takes it, at 9:05 unless another time is given.
PersonInputs Person(const QString& name, const QString& time = QStringLiteral("9:05")) {
  PersonInputs p;
  p.name = name;
  p.inputsValid = true;
  p.day = 5;
  p.month = 3;
  p.year = 1975;
  p.time = time;
  p.hour = 9;
  p.minute = 5;
  p.latitude = -33.5;
  p.zoneOffset = 2;
  return p;
}

// The place of the person of that name as "Select" would give it back.
QString PlaceBack(SavedNames& names, const QString& name) {
  names.Load();
  const qsizetype position = names.Sort().indexOf(name);
  if (position < 0)
    return QStringLiteral("<%1 not listed>").arg(name);
  names.Choose(static_cast<int>(position));
  const auto& place = names.SelectionFields().place;
  return place ? QString::fromStdString(places::PlaceText(*place)) : QString();
}

const QString kGottingen = QString::fromUtf8("Göttingen, Lower Saxony, Germany");

places::Place Gottingen() {
  places::Place p;
  p.name = "Göttingen";
  p.region = "Lower Saxony";
  p.country = "Germany";
  p.countryCode = "DE";
  p.timeZone = "Europe/Berlin";
  p.latitudeDegrees = 51.53;
  p.longitudeDegrees = 9.93;
  p.population = 122149;
  return p;
}

}  // namespace

class AppTest : public QObject {
  Q_OBJECT

 private slots:
  void theStoredValueLayout() {
    MemoryStore store;
    SavedNames names(store);
    QCOMPARE(names.SaveCurrent(Person(QStringLiteral("Ann"))), SaveOutcome::Saved);
    const QByteArray value = store.sections["Names"]["Ann"];
    QCOMPARE(value.size(), 20);
    QCOMPARE(value.left(17), QByteArray("05/03/1975  9:05 "));
    QCOMPARE(static_cast<int>(value[17]), 14);  // zone +2
    QCOMPARE(static_cast<int>(value[18]), 3);   // correction 0
    QCOMPARE(static_cast<int>(value[19]), 56);  // -33.5 rounds to -34
    QCOMPARE(names.SaveCurrent(Person(QStringLiteral("Bea"), QString())), SaveOutcome::Saved);
    QCOMPARE(store.sections["Names"]["Bea"].mid(11, 5), QByteArray("     "));
  }

  void replacingANameCountsOneMore() {
    MemoryStore store;
    SavedNames names(store);
    names.SaveCurrent(Person(QStringLiteral("Ann")));
    names.SaveCurrent(Person(QStringLiteral("Ann"), QStringLiteral("10:15")));
    QCOMPARE(names.Count(), 2);
    QCOMPARE(store.sections["Names"].size(), std::size_t{1});
    QCOMPARE(store.sections["Names"]["Ann"].mid(11, 5), QByteArray("10:15"));
  }

  void saveWithoutANameOrValidDetailsStoresNothing() {
    MemoryStore store;
    SavedNames names(store);
    names.SaveCurrent(Person(QStringLiteral("Ann")));
    names.Load();
    names.Sort();
    names.Choose(0);
    QVERIFY(names.DeleteChosen());
    // The deleted person must not come back from a click on Save with nothing to save.
    PersonInputs invalid = Person(QStringLiteral("Ann"));
    invalid.inputsValid = false;
    QCOMPARE(names.SaveCurrent(invalid), SaveOutcome::NothingToSave);
    QCOMPARE(names.SaveCurrent(Person(QString())), SaveOutcome::NothingToSave);
    QVERIFY(store.sections["Names"].empty());
  }

  void namesAreListedByTheirCapitals() {
    MemoryStore store;
    store.reverse = true;
    for (const char* name : {"carla", "Bob", "adam"})
      store.sections["Names"][QString::fromLatin1(name)] = "01/01/2000 12:00 \x0c\x03Z";
    SavedNames names(store);
    names.Load();
    QCOMPARE(names.Sort(), (QStringList{"adam", "Bob", "carla"}));
    store.reverse = false;
    names.Load();
    QCOMPARE(names.Sort(), (QStringList{"adam", "Bob", "carla"}));
  }

  void valuesOutsideTheLayoutAreStillListed() {
    MemoryStore store;
    store.sections["Names"]["short"] = "x";
    store.sections["Names"]["odd"] = QByteArray("31/12/1999 23:59 \xff\xff\xff", 20);
    for (int i = 0; i < 9001; ++i)
      store.sections["Names"][QStringLiteral("p%1").arg(i)] = "01/01/2000 12:00 \x0c\x03Z";
    SavedNames names(store);
    names.Load();
    const QStringList listed = names.Sort();
    QCOMPARE(listed.size(), 9003);
    QVERIFY(!names.SaveAllowed());
    names.Choose(static_cast<int>(listed.indexOf("short")));
    const PersonFields f = names.SelectionFields();
    QCOMPARE(f.day, QStringLiteral("x"));
    QCOMPARE(f.zoneOffset, 0);
    names.Choose(static_cast<int>(listed.indexOf("odd")));
    QCOMPARE(names.SelectionFields().zoneOffset, 12);  // codes kept within their range
    QCOMPARE(names.SelectionFields().latitude, 90);
  }

  // Earlier versions stored the year as typed: such a date is longer than ten characters,
  // and the time and codes are found from the end of the value.
  void yearsStoredAsTypedComeBack() {
    MemoryStore store;
    store.sections["Names"]["zero"] = "05/03/01975  9:05 \x0e\x03\x38";
    store.sections["Names"]["blank"] = "05/03/1975   9:05 \x0e\x03\x38";
    SavedNames names(store);
    names.Load();
    const QStringList listed = names.Sort();
    for (const auto& [name, year] : {std::pair{"zero", "01975"}, std::pair{"blank", "1975"}}) {
      names.Choose(static_cast<int>(listed.indexOf(name)));
      const PersonFields f = names.SelectionFields();
      QCOMPARE(f.day, QStringLiteral("05"));
      QCOMPARE(f.month, 3);
      QCOMPARE(f.year, QString::fromLatin1(year));
      QCOMPARE(f.time, QStringLiteral("9:05"));
      QCOMPARE(f.zoneOffset, 2);
      QCOMPARE(f.lmtCorrection, 0);
      QCOMPARE(f.latitude, -34);
    }
  }

  // The place is kept beside the person, under the same key, and leaves the 20-character
  // value exactly as it is without one.
  void thePlaceIsKeptBesideThePerson() {
    MemoryStore store;
    SavedNames names(store);
    const QString name = QStringLiteral("Ann Lee");
    const QString key = KeyOfName(name);
    QCOMPARE(names.SaveCurrent(Person(name)), SaveOutcome::Saved);
    const QByteArray withoutPlace = store.sections["Names"][key];
    QVERIFY(store.sections["Places"].empty());
    QCOMPARE(PlaceBack(names, name), QString());

    PersonInputs born = Person(name);
    born.place = Gottingen();
    QCOMPARE(names.SaveCurrent(born), SaveOutcome::Saved);
    QCOMPARE(store.sections["Names"][key], withoutPlace);
    QCOMPARE(store.sections["Places"][key],
             QByteArray("Göttingen\tLower Saxony\tGermany\tDE\tEurope/Berlin\t51.53\t9.93"));
    QCOMPARE(PlaceBack(names, name), kGottingen);
    // Exactly, unlike the whole degrees of the 20-character value.
    QCOMPARE(names.SelectionFields().place->latitudeDegrees, 51.53);
    QCOMPARE(names.SelectionFields().place->longitudeDegrees, 9.93);
    QCOMPARE(names.SelectionFields().place->timeZone, std::string("Europe/Berlin"));

    // Saved again without a place: the old one must not come back with the new details.
    QCOMPARE(names.SaveCurrent(Person(name, QStringLiteral("10:15"))), SaveOutcome::Saved);
    QVERIFY(store.sections["Places"].empty());
    QCOMPARE(PlaceBack(names, name), QString());

    // Deleting the person takes the place with them, and only theirs.
    names.SaveCurrent(born);
    PersonInputs other = Person(QStringLiteral("Bob"));
    places::Place paris;
    paris.name = "Paris";
    paris.country = "France";
    other.place = paris;
    names.SaveCurrent(other);
    PlaceBack(names, name);  // chooses Ann Lee
    QVERIFY(names.DeleteChosen());
    QCOMPARE(store.sections["Places"].size(), std::size_t{1});
    QCOMPARE(store.sections["Places"].count(key), std::size_t{0});
    QCOMPARE(PlaceBack(names, QStringLiteral("Bob")), QStringLiteral("Paris, France"));
    // Ok after Delete gives back the person just deleted, their place with them.
    names.Load();
    QCOMPARE(names.Sort(), QStringList{"Bob"});
    names.Choose(0);
    QVERIFY(names.DeleteChosen());
    QCOMPARE(names.SelectionFields().place->name, std::string("Paris"));
    QVERIFY(store.sections["Places"].empty());
  }

  // A place that cannot be written, or a person who cannot be written after their place, is
  // reported and leaves both as they were.
  void aRefusedPlaceLeavesThePersonAsTheyWere() {
    MemoryStore store;
    SavedNames names(store);
    const QString key = KeyOfName(QStringLiteral("Ann"));
    PersonInputs born = Person(QStringLiteral("Ann"));
    born.place = Gottingen();
    names.SaveCurrent(born);
    const auto before = store.sections;

    for (const char* section : {"Places", "Names"}) {
      store.refused = {QString::fromLatin1(section)};
      PersonInputs moved = Person(QStringLiteral("Ann"), QStringLiteral("11:40"));
      moved.place = Gottingen();
      moved.place->name = "Lyon";
      QCOMPARE(names.SaveCurrent(moved), SaveOutcome::NotWritten);
      QCOMPARE(names.SaveCurrent(Person(QStringLiteral("Ann"))), SaveOutcome::NotWritten);
      QVERIFY2(store.sections == before, section);
    }
    QCOMPARE(names.Count(), 1);
    store.refused.clear();
    QCOMPARE(PlaceBack(names, QStringLiteral("Ann")), kGottingen);
    QCOMPARE(store.sections["Places"][key], PlaceValue(Gottingen()));
  }

  // In the settings file: a place with the characters of the file's own format comes back as
  // it was, a file from before places were kept gives its people back without one, and a
  // place kept by an earlier version as its text alone comes back by that name at the
  // latitude saved with the person.
  void placesRoundTripThroughTheSettingsFile() {
    QTemporaryDir folder;
    const QString file = folder.filePath("Velmora.conf");
    {
      QFile older(file);
      QVERIFY(older.open(QIODevice::WriteOnly));
      older.write(
          "[Names]\nOld%20Timer=@ByteArray(05/03/1975  9:05 \\xe\\x3\\x38)\n"
          "Early%20Bird=@ByteArray(05/03/1975  9:05 \\xe\\x3\\x38)\n"
          "[Places]\nEarly%20Bird=\"@ByteArray(Sydney, New South Wales, Australia)\"\n");
    }
    const QString awkward = QString::fromUtf8("Zoë [x]=y; #1 \"quoted\" \\ %41, Ωμέγα, 山田");
    {
      QSettingsStore store(file);
      SavedNames names(store);
      QCOMPARE(PlaceBack(names, "Old Timer"), QString());
      QCOMPARE(names.SelectionFields().day, QStringLiteral("05"));
      QCOMPARE(names.SelectionFields().latitude, -34);
      QCOMPARE(PlaceBack(names, "Early Bird"),
               QStringLiteral("Sydney, New South Wales, Australia"));
      QCOMPARE(names.SelectionFields().place->latitudeDegrees, -34.0);
      QCOMPARE(names.SelectionFields().place->timeZone, std::string());
      PersonInputs born = Person(QStringLiteral("Ann [x]=y"));
      born.place = Gottingen();
      born.place->name = awkward.toStdString();
      born.place->region.clear();
      born.place->country.clear();
      QCOMPARE(names.SaveCurrent(born), SaveOutcome::Saved);
    }
    QSettingsStore again(file);  // as after a restart
    SavedNames names(again);
    QCOMPARE(PlaceBack(names, QStringLiteral("Ann [x]=y")), awkward);
    QCOMPARE(PlaceBack(names, "Old Timer"), QString());
    QCOMPARE(names.SelectionFields().zoneOffset, 2);
    QVERIFY(!names.SelectionFields().place);
    QCOMPARE(again.ReadSection("Names").size(), std::size_t{3});
    QCOMPARE(again.ReadSection("Places").size(), std::size_t{2});
  }

  void awkwardNamesRoundTripThroughTheSettingsFile() {
    QTemporaryDir folder;
    const QString file = folder.filePath("Velmora.conf");
    const QString marked = QStringLiteral("\uFEFFAnn\uFEFF");  // invisible marks at both ends
    const QStringList awkward = {"a/b\\c",     "x=y;z#",
                                 "[Names]",    "say \"hi\" 'there'",
                                 "  spaced  ", QString::fromUtf8("Zoë 山田 Ωμέγα"),
                                 "%41%",       "General/Other",
                                 marked,       QStringLiteral("\u200BZed")};
    QByteArray allCodes;
    for (int c = 0; c < 256; ++c) allCodes += static_cast<char>(c);
    {
      QSettingsStore store(file);
      for (const QString& name : awkward) QVERIFY(store.Write("Names", KeyOfName(name), allCodes));
    }
    QSettingsStore again(file);  // as after a restart
    QStringList names;
    for (const auto& [key, value] : again.ReadSection("Names")) {
      names << NameOfKey(key);
      QCOMPARE(value, allCodes);
    }
    names.sort();
    QStringList expected = awkward;
    expected.sort();
    QCOMPARE(names, expected);
    // Each is deleted on its own, as the picker's Delete does it.
    SavedNames saved(again);
    for (const QString& name : {QStringLiteral("a/b\\c"), marked}) {
      saved.Load();
      saved.Choose(static_cast<int>(saved.Sort().indexOf(name)));
      QVERIFY(saved.DeleteChosen());
      QVERIFY(!saved.Sort().contains(name));
    }
    QCOMPARE(QSettingsStore(file).ReadSection("Names").size(), awkward.size() - 2);
  }

  // A folder that became read-only: the write is reported, nothing of it is left pending to
  // be listed or written later, and writing works again once the folder does.
  void aFailedWriteIsReportedAndLeavesNothingBehind() {
    QTemporaryDir top;
    QVERIFY(QFile::setPermissions(top.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                  QFile::ExeOwner | QFile::ReadOther |
                                                  QFile::WriteOther | QFile::ExeOther));
    testing::OrdinaryUser user;
    const QString folder = top.filePath("settings");
    QVERIFY(QDir().mkdir(folder));
    const QString file = folder + "/Velmora.conf";
    QSettingsStore store(file);
    QVERIFY(store.Write("Names", "Ann", "one"));
    QVERIFY(store.Write("Names", "Bob", "two"));

    QVERIFY(::chmod(folder.toLocal8Bit().constData(), 0555) == 0);
    QVERIFY(!store.Write("Names", "Cy", "three"));
    QVERIFY(!store.Remove("Names", "Ann"));
    QVERIFY(!store.Write("Names", "Bob", "changed"));
    const auto pairs = QSettingsStore(file).ReadSection("Names");
    QCOMPARE(pairs.size(), std::size_t{2});
    QCOMPARE(pairs[0], (std::pair<QString, QByteArray>{"Ann", "one"}));
    QCOMPARE(pairs[1], (std::pair<QString, QByteArray>{"Bob", "two"}));

    QVERIFY(::chmod(folder.toLocal8Bit().constData(), 0755) == 0);
    QVERIFY(store.Write("Names", "Dee", "four"));
    QFile onDisk(file);
    QVERIFY(onDisk.open(QIODevice::ReadOnly));
    QCOMPARE(
        onDisk.readAll(),
        QByteArray("[Names]\nAnn=@ByteArray(one)\nBob=@ByteArray(two)\nDee=@ByteArray(four)\n"));
    // An empty key would address the whole section: it is never written or removed.
    QVERIFY(!store.Remove("Names", QString()));
    QCOMPARE(QSettingsStore(file).ReadSection("Names").size(), std::size_t{3});
  }

  void aSecondCopyIsRefused() {
    QTemporaryDir folder;
    const QString path = folder.filePath("velmorix.lock");
    const QString probe = QCoreApplication::applicationDirPath() + "/velmorix_instance_probe";
    {
      QLockFile first(path);
      QVERIFY(TakeInstanceLock(first));
      QCOMPARE(QProcess::execute(probe, {path}), 3);
    }
    QCOMPARE(QProcess::execute(probe, {path}), 0);
    // A copy that died holding the lock does not block the next start.
    QProcess::execute(probe, {path, "crash"});
    QVERIFY(QFile::exists(path));
    QCOMPARE(QProcess::execute(probe, {path}), 0);
  }

  void saveQuitSelectBackAndDelete() {
    MemoryStore store;
    testing::ProgramSeams seams(store);
    {
      app::Application program(seams.Seams(), QDir::tempPath());
      ui::frmMain& window = program.Window();
      window.show();
      testing::TypeBirth(window, "Ann Lee", "5", 3, "1975", "9:05");
      window.findChild<QScrollBar*>("VScroll2")->setValue(11);
      window.ApplyPickedLatitude(-33.5F);
      QTest::mouseClick(window.findChild<QPushButton*>("Command7"), Qt::LeftButton);
    }
    app::Application program(seams.Seams(), QDir::tempPath());  // a new start
    ui::frmMain& window = program.Window();
    window.show();
    QTest::mouseClick(window.findChild<QPushButton*>("Command6"), Qt::LeftButton);
    QVERIFY(program.SavedNamesPicker());
    auto* list = program.SavedNamesPicker()->List1;
    QCOMPARE(list->count(), 1);
    list->setCurrentRow(0);
    emit list->itemDoubleClicked(list->item(0));  // as a double-click on the entry
    QTRY_VERIFY(!program.SavedNamesPicker());
    QCOMPARE(window.findChild<QLineEdit*>("Text1")->text(), QStringLiteral("Ann Lee"));
    QCOMPARE(window.findChild<QLineEdit*>("Text2")->text(), QStringLiteral("05"));
    QCOMPARE(window.findChild<QComboBox*>("Combo1")->currentIndex(), 3);
    QCOMPARE(window.findChild<QLineEdit*>("Text12")->text(), QStringLiteral("9:05"));
    QCOMPARE(window.findChild<QLabel*>("Label32")->text(), QStringLiteral("34\u00B0S"));
    QCOMPARE(window.Details().ZoneOffset, std::int16_t{2});
    QVERIFY(window.Result().InputsValid);

    // Delete, then Ok: the details of the entry just deleted come back.
    QTest::mouseClick(window.findChild<QPushButton*>("Command6"), Qt::LeftButton);
    program.SavedNamesPicker()->List1->setCurrentRow(0);
    QTest::mouseClick(program.SavedNamesPicker()->Command3, Qt::LeftButton);
    QCOMPARE(program.SavedNamesPicker()->List1->count(), 0);
    QVERIFY(store.sections["Names"].empty());
    QTest::keyClick(program.SavedNamesPicker(), Qt::Key_Return);  // the default button, Ok
    QTRY_VERIFY(!program.SavedNamesPicker());
    QCOMPARE(window.findChild<QLineEdit*>("Text1")->text(), QStringLiteral("Ann Lee"));

    // Esc closes the picker without taking anybody.
    window.findChild<QLineEdit*>("Text1")->setText("Other");
    QTest::mouseClick(window.findChild<QPushButton*>("Command6"), Qt::LeftButton);
    QTest::keyClick(program.SavedNamesPicker(), Qt::Key_Escape);
    QTRY_VERIFY(!program.SavedNamesPicker());
    QCOMPARE(window.findChild<QLineEdit*>("Text1")->text(), QStringLiteral("Other"));
  }

  // The place line of the main window is saved with the person and shown again by Select,
  // the same line with the place's exact latitude; a person saved after the place line went
  // keeps no place.
  void theWindowsPlaceComesBackWithThePerson() {
    MemoryStore store;
    testing::ProgramSeams seams(store);
    const QString key = KeyOfName(QStringLiteral("Ann Lee"));
    QString savedLine;
    {
      app::Application program(seams.Seams(), QDir::tempPath());
      ui::frmMain& window = program.Window();
      window.show();
      testing::TypeBirth(window, "Ann Lee", "5", 6, "1995", "9:05");  // June
      window.ApplyPlace(Gottingen());
      QCOMPARE(window.PlaceName(), kGottingen);
      QCOMPARE(window.findChild<QLabel*>("Label32")->text(), QStringLiteral("52\u00B0N"));
      savedLine = window.findChild<QLabel*>("lblPlace")->text();
      QTest::mouseClick(window.findChild<QPushButton*>("Command7"), Qt::LeftButton);
      QCOMPARE(store.sections["Places"][key], PlaceValue(Gottingen()));
      QCOMPARE(store.sections["Names"][key].size(), 20);
    }
    app::Application program(seams.Seams(), QDir::tempPath());  // a new start
    ui::frmMain& window = program.Window();
    window.show();
    auto* line = window.findChild<QLabel*>("lblPlace");
    const auto select = [&] {
      QTest::mouseClick(window.findChild<QPushButton*>("Command6"), Qt::LeftButton);
      QVERIFY(program.SavedNamesPicker());
      auto* list = program.SavedNamesPicker()->List1;
      QCOMPARE(list->count(), 1);
      list->setCurrentRow(0);
      emit list->itemDoubleClicked(list->item(0));
      QTRY_VERIFY(!program.SavedNamesPicker());
      QCOMPARE(window.findChild<QLineEdit*>("Text1")->text(), QStringLiteral("Ann Lee"));
    };
    select();
    QCOMPARE(window.PlaceName(), kGottingen);
    QVERIFY(line->isVisible());
    QCOMPARE(
        line->text(),
        QString::fromUtf8("Place of birth: Göttingen, Lower Saxony, Germany \u2013 GMT +02:00"));
    QCOMPARE(line->text(), savedLine);
    QCOMPARE(window.Details().ZoneOffset, std::int16_t{2});  // summer time in June
    QCOMPARE(window.Details().Latitude, 51.53);
    QCOMPARE(window.findChild<QLabel*>("Label32")->text(), QStringLiteral("52\u00B0N"));

    // A scroll bar moved: the place line goes, and saving keeps no place for her.
    window.findChild<QScrollBar*>("VScroll2")->setValue(12);
    QCOMPARE(window.PlaceName(), QString());
    QTest::mouseClick(window.findChild<QPushButton*>("Command7"), Qt::LeftButton);
    QVERIFY(store.sections["Places"].empty());
    select();
    QCOMPARE(window.PlaceName(), QString());
    QVERIFY(!line->isVisible());

    // Found by her place again, saved, then deleted: the place goes with her.
    window.ApplyPlace(Gottingen());
    QTest::mouseClick(window.findChild<QPushButton*>("Command7"), Qt::LeftButton);
    QCOMPARE(store.sections["Places"].size(), std::size_t{1});
    QTest::mouseClick(window.findChild<QPushButton*>("Command6"), Qt::LeftButton);
    program.SavedNamesPicker()->List1->setCurrentRow(0);
    QTest::mouseClick(program.SavedNamesPicker()->Command3, Qt::LeftButton);
    QVERIFY(store.sections["Names"].empty());
    QVERIFY(store.sections["Places"].empty());
    program.SavedNamesPicker()->reject();
    QTRY_VERIFY(!program.SavedNamesPicker());
    QVERIFY(seams.messages.shown.empty());
  }

  // A point picked on the map is saved beside the places, latitude and longitude exact, and
  // comes back as the same line; the zone is the one saved with the person.
  void aPointPickedOnTheMapComesBackWithThePerson() {
    MemoryStore store;
    testing::ProgramSeams seams(store);
    const QString key = KeyOfName(QStringLiteral("Ann Lee"));
    {
      app::Application program(seams.Seams(), QDir::tempPath());
      ui::frmMain& window = program.Window();
      window.show();
      testing::TypeBirth(window, "Ann Lee", "5", 3, "1975", "9:05");
      window.ApplyPickedLatitude(-33.75F, 151.34);
      window.findChild<QScrollBar*>("VScroll2")->setValue(3);  // GMT +10, after the pick
      QTest::mouseClick(window.findChild<QPushButton*>("Command7"), Qt::LeftButton);
      QCOMPARE(store.sections["Places"][key], QByteArray("\t\t\t\t\t-33.75\t151.34"));
    }
    app::Application program(seams.Seams(), QDir::tempPath());  // a new start
    ui::frmMain& window = program.Window();
    window.show();
    QTest::mouseClick(window.findChild<QPushButton*>("Command6"), Qt::LeftButton);
    auto* list = program.SavedNamesPicker()->List1;
    list->setCurrentRow(0);
    emit list->itemDoubleClicked(list->item(0));
    QTRY_VERIFY(!program.SavedNamesPicker());
    QCOMPARE(window.findChild<QLabel*>("lblPlace")->text(),
             QStringLiteral("Picked on the map: 34\u00B0S, 151\u00B0E"));
    QCOMPARE(window.Details().Latitude, -33.75);
    QCOMPARE(window.Longitude(), std::optional<double>(151.34));
    QCOMPARE(window.Details().ZoneOffset, std::int16_t{10});
    QCOMPARE(window.SkyRequest()->time.hour, 23);  // 9:05 at GMT +10 is 23:05 the day before
    QCOMPARE(window.SkyRequest()->time.day, 4);
  }

  // The birth chart opens from the main window and keeps the sky and the houses chosen for
  // the next run.
  void theChartKeepsItsChoicesBetweenRuns() {
    MemoryStore store;
    testing::ProgramSeams seams(store);
    const auto open = [](app::Application& program) {
      ui::frmMain& window = program.Window();
      window.show();
      testing::TypeBirth(window, "Ann Lee", "5", 3, "1975");
      QTest::mouseClick(window.findChild<QPushButton*>("Command1"), Qt::LeftButton);
      QTest::mouseClick(window.findChild<QPushButton*>("cmdChart"), Qt::LeftButton);
      return program.Chart().Window();
    };
    {
      app::Application program(seams.Seams(), QDir::tempPath());
      ui::frmBirthChart* chart = open(program);
      QVERIFY(chart);
      QCOMPARE(chart->cboSky->currentText(), QStringLiteral("True sky"));
      chart->cboHouses->setCurrentIndex(2);
      chart->cboSky->setCurrentIndex(1);
      QCOMPARE(store.sections["Chart"]["Sky"], QByteArray("model"));
      QCOMPARE(store.sections["Chart"]["Houses"], QByteArray("equal"));
    }
    app::Application program(seams.Seams(), QDir::tempPath());  // a new start
    ui::frmBirthChart* chart = open(program);
    QCOMPARE(chart->cboSky->currentText(), QStringLiteral("Velmorix model"));
    QCOMPARE(chart->cboHouses->currentText(), QStringLiteral("Equal"));
    QCOMPARE(chart->Wheel().sky, wheel::WheelSky::Model);
  }

  // Each command of the main window reaches the window it asks for through the program's
  // own wiring, and what that window answers comes back.
  void theProgramAnswersEveryRequestOfTheMainWindow() {
    MemoryStore store;
    testing::ProgramSeams seams(store);
    app::Application program(seams.Seams(), QStringLiteral(VELMORIX_DOCUMENT_DIR));
    ui::frmMain& window = program.Window();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const auto press = [&](const char* name) {
      QTest::mouseClick(window.findChild<QPushButton*>(name), Qt::LeftButton);
    };
    testing::TypeBirth(window, "Ann Lee", "5", 3, "1975");
    press("Command1");
    QVERIFY(window.Result().InputsValid);

    // A document: the name number's, from a click on its box.
    QTest::mouseClick(window.findChild<QLineEdit*>("Text3"), Qt::LeftButton);
    QTRY_VERIFY(program.Viewer().Window() && program.Viewer().Window()->isVisible());
    program.Viewer().Window()->close();
    // The summary of the reading.
    press("Command10");
    QTRY_VERIFY(program.Summary().Window() && program.Summary().Window()->isVisible());
    QVERIFY(program.Summary().Window()->windowTitle().startsWith("Ann Lee"));
    program.Summary().Window()->close();
    // The planet signs.
    press("Command8");
    auto* signs = window.findChild<ui::frmPlanetSigns*>();
    QVERIFY(signs && signs->isVisible());
    signs->close();
    // The latitude picker, whose latitude comes back to the window.
    press("Command5");
    QVERIFY(program.Picker().Window());
    program.Picker().Window()->Picture1->setFocus();
    QTest::keyClick(program.Picker().Window()->Picture1, Qt::Key_PageUp);
    QTest::keyClick(program.Picker().Window()->Picture1, Qt::Key_Return);
    QTRY_VERIFY(!program.Picker().Window());
    QCOMPARE(window.Details().Latitude, 8.4375);
    // Help and About.
    press("Command9");
    auto* chooser = window.findChild<ui::frmHselect*>();
    QVERIFY(chooser && chooser->isVisible());
    chooser->close();
    // Save, then Select with the person just saved in the list.
    press("Command7");
    QCOMPARE(store.sections["Names"].size(), std::size_t{1});
    press("Command6");
    QVERIFY(program.SavedNamesPicker());
    QCOMPARE(program.SavedNamesPicker()->List1->count(), 1);
    program.SavedNamesPicker()->reject();
    QTRY_VERIFY(!program.SavedNamesPicker());
    QVERIFY(seams.messages.shown.empty());
  }
};

QTEST_MAIN(AppTest)
#include "app_test.moc"
