// Saving, choosing and deleting people as a person does it on a desktop (xcb, a window
// manager): the real main window and picker over a real settings file, with the mouse and
// the keyboard, where the focus moves as the window manager gives it.
#include <sys/stat.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "app/application.h"
#include "app/frmSelectName.h"
#include "app/saved_name_commands.h"
#include "app/saved_names.h"
#include "app/settings_store.h"
#include "chart/messages.h"
#include "support/ordinary_user.h"
#include "support/program_seams.h"
#include "ui/main/frmMain.h"
#include "ui/platform/help_key.h"

using namespace velmorix;
using namespace velmorix::app;

namespace {

const QStringList kFive = {"Ann", "bob", "Carla", "Dev", "eve"};  // in the picker's order

// Types into a box as a person does: a click into it, the old text selected and replaced,
// one key a character (characters without a key of their own arrive as their text).
void Type(QLineEdit* box, const QString& text) {
  QTest::mouseClick(box, Qt::LeftButton);
  box->selectAll();
  for (const QChar c : text) {
    QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
  }
}

// A settings file in a folder of its own, and the program started over it.
class Desk {
 public:
  Desk() : file_(folder_.filePath("settings/Velmora.conf")), store_(file_) {}

  QString File() const { return file_; }
  QSettingsStore& Store() { return store_; }

  // The names in the store, in the picker's order.
  QStringList StoredNames() {
    SavedNames names(store_);
    names.Load();
    return names.Sort();
  }

  // Each born on another day of March 1975, so that who comes back can be told apart.
  void SeedFive() {
    for (int i = 0; i < kFive.size(); ++i) {
      const QByteArray value =
          QStringLiteral("%1/03/1975  9:05 ").arg(i + 1, 2, 10, QChar('0')).toLatin1() +
          "\x0e\x03\x38";
      QVERIFY(store_.Write("Names", KeyOfName(kFive[i]), value));
    }
  }

  // The program starting (again): the saved names are read as the main window loads.
  void Start() {
    program_.reset();
    program_ = std::make_unique<app::Application>(seams_.Seams(), QDir::tempPath());
    Window().show();
    QVERIFY(QTest::qWaitForWindowActive(&Window()));
  }

  ui::frmMain& Window() { return program_->Window(); }
  app::Application& Program() { return *program_; }
  testing::ModalMessages& Messages() { return seams_.messages; }
  template <typename T>
  T* Control(const char* name) {
    return Window().findChild<T*>(QString::fromLatin1(name));
  }

  // Someone born on 5 March of the year, at the time, typed into the main window.
  void TypePerson(const QString& name, const QString& year, const QString& time) {
    Type(Control<QLineEdit>("Text1"), name);
    Type(Control<QLineEdit>("Text2"), "5");
    Control<QComboBox>("Combo1")->setCurrentIndex(3);
    Type(Control<QLineEdit>("Text4"), year);
    Type(Control<QLineEdit>("Text12"), time);
  }

  // "Select", then the picker once the window manager has made it the active window (a
  // tool window counts as active as soon as its owner is, so that is not waited for).
  frmSelectName* OpenPicker() {
    QTest::mouseClick(Control<QPushButton>("Command6"), Qt::LeftButton);
    frmSelectName* picker = program_->SavedNamesPicker();
    if (picker == nullptr ||
        !QTest::qWaitFor([picker] { return QApplication::activeWindow() == picker; })) {
      return nullptr;
    }
    return picker;
  }

  // The settings folder refuses (or again takes) changes. Only an ordinary user is refused.
  void SetFolderWritable(bool writable) {
    const QString settings = folder_.filePath("settings");
    QVERIFY(::chmod(settings.toLocal8Bit().constData(), writable ? 0755 : 0555) == 0);
  }

 private:
  QTemporaryDir folder_;
  QString file_;
  QSettingsStore store_;
  testing::ProgramSeams seams_{store_};
  std::unique_ptr<app::Application> program_;
};

void ClickRow(frmSelectName* picker, const QString& name) {
  const QList<QListWidgetItem*> items = picker->List1->findItems(name, Qt::MatchExactly);
  QCOMPARE(items.size(), 1);
  QTest::mouseClick(picker->List1->viewport(), Qt::LeftButton, {},
                    picker->List1->visualItemRect(items.front()).center());
}

}  // namespace

class SavedNamesDesktopTest : public QObject {
  Q_OBJECT

 private slots:
  // Each row: what the person does in the picker, who is left in the store, and the name
  // in the main window once the picker is closed (someone typed "Zed" before opening it).
  void thePickerChoosesOnlyWhomThePersonChooses_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<QString>("windowName");
    const QStringList withoutCarla = {"Ann", "bob", "Dev", "eve"};
    QTest::newRow("Delete as soon as it opens deletes nobody")
        << QStringList{"delete", "delete", "cancel"} << kFive << "Zed";
    QTest::newRow("Ok without a choice clears the window") << QStringList{"ok"} << kFive << "";
    QTest::newRow("the third chosen is deleted, and only she")
        << QStringList{"click Carla", "delete", "delete", "cancel"} << withoutCarla << "Zed";
    QTest::newRow("Ok after Delete gives the person just deleted")
        << QStringList{"click Carla", "delete", "ok"} << withoutCarla << "Carla";
    QTest::newRow("arrow keys choose from the first entry")
        << QStringList{"down", "down", "ok"} << kFive << "bob";
    QTest::newRow("an arrow key then Delete") << QStringList{"down", "delete", "ok"}
                                              << QStringList{"bob", "Carla", "Dev", "eve"} << "Ann";
    QTest::newRow("after a deletion an arrow key chooses again")
        << QStringList{"click Carla", "delete", "down", "delete", "ok"}
        << QStringList{"bob", "Dev", "eve"} << "Ann";
  }
  void thePickerChoosesOnlyWhomThePersonChooses() {
    QFETCH(QStringList, steps);
    QFETCH(QStringList, left);
    QFETCH(QString, windowName);
    Desk desk;
    desk.SeedFive();
    desk.Start();
    Type(desk.Control<QLineEdit>("Text1"), "Zed");

    frmSelectName* picker = desk.OpenPicker();
    QVERIFY(picker);
    QCOMPARE(picker->List1->count(), 5);
    QTRY_VERIFY(picker->List1->hasFocus());
    QVERIFY(!picker->Command3->isEnabled());
    QVERIFY(picker->List1->selectedItems().isEmpty());
    for (const QString& step : steps) {
      if (step == "delete") {
        const bool enabled = picker->Command3->isEnabled();
        QTest::mouseClick(picker->Command3, Qt::LeftButton);
        // Delete is off again after each deletion, whoever was chosen.
        QVERIFY(!picker->Command3->isEnabled());
        if (enabled)
          QVERIFY(picker->List1->selectedItems().isEmpty());
      } else if (step.startsWith("click ")) {
        ClickRow(picker, step.mid(6));
        QVERIFY(picker->Command3->isEnabled());
      } else if (step == "down") {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QVERIFY(picker->Command3->isEnabled());
      } else if (step == "ok") {
        QTest::mouseClick(picker->Command1, Qt::LeftButton);
      } else if (step == "cancel") {
        QTest::mouseClick(picker->Command2, Qt::LeftButton);
      }
    }
    QTRY_VERIFY(!desk.Program().SavedNamesPicker());
    QCOMPARE(desk.StoredNames(), left);
    QCOMPARE(desk.Control<QLineEdit>("Text1")->text(), windowName);
    QVERIFY(desk.Messages().shown.empty());
  }

  // Each row: the name, year and time as typed, and the value stored for 5 March at zone +2,
  // correction 0, latitude 33.5 S; then, after a restart, what the picker brings back.
  void savedPeopleComeBackAsTheReadingTookThem_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("timeBack");
    const auto row = [](const char* tag, const QString& name, const QString& year,
                        const QString& time, const QByteArray& stored, const QString& timeBack) {
      QTest::newRow(tag) << name << year << time << stored + "\x0e\x03\x38" << timeBack;
    };
    row("a year with a leading zero", "Ann", "01975", "9:05", "05/03/1975  9:05 ", "9:05");
    row("a year with a blank after it", "Ann", "1975 ", "9:05", "05/03/1975  9:05 ", "9:05");
    row("a time with a blank after it", "Ann", "1975", "09:05 ", "05/03/1975 09:05 ", "09:05");
    row("a time with seconds", "Ann", "1975", "09:05:30", "05/03/1975  9:05 ", "9:05");
    row("no time", "Ann", "1975", "", "05/03/1975       ", "");
    row("invisible marks around the name", QStringLiteral("\uFEFFAnn Lee\uFEFF"), "1975", "9:05",
        "05/03/1975  9:05 ", "9:05");
  }
  void savedPeopleComeBackAsTheReadingTookThem() {
    QFETCH(QString, name);
    QFETCH(QString, year);
    QFETCH(QString, time);
    QFETCH(QByteArray, stored);
    QFETCH(QString, timeBack);
    Desk desk;
    desk.Start();
    desk.Control<QScrollBar>("VScroll2")->setValue(11);  // GMT +02
    desk.TypePerson(name, year, time);
    desk.Window().ApplyPickedLatitude(-33.5F);  // after the date, whose edits set it back to 0
    QTest::mouseClick(desk.Control<QPushButton>("Command7"), Qt::LeftButton);

    const auto pairs = desk.Store().ReadSection("Names");
    QCOMPARE(pairs.size(), std::size_t{1});
    QCOMPARE(NameOfKey(pairs.front().first), name);
    QCOMPARE(pairs.front().second, stored);
    QCOMPARE(desk.Program().Names().Count(), 1);

    desk.Start();  // as after a restart
    frmSelectName* picker = desk.OpenPicker();
    QVERIFY(picker);
    QCOMPARE(picker->List1->item(0)->text(), name);
    ClickRow(picker, name);
    QTest::mouseClick(picker->Command1, Qt::LeftButton);
    QTRY_VERIFY(!desk.Program().SavedNamesPicker());
    QCOMPARE(desk.Control<QLineEdit>("Text1")->text(), name);
    QCOMPARE(desk.Control<QLineEdit>("Text2")->text(), QStringLiteral("05"));
    QCOMPARE(desk.Control<QComboBox>("Combo1")->currentIndex(), 3);
    QCOMPARE(desk.Control<QLineEdit>("Text4")->text(), QStringLiteral("1975"));
    QCOMPARE(desk.Control<QLineEdit>("Text12")->text(), timeBack);
    QCOMPARE(desk.Window().Details().ZoneOffset, std::int16_t{2});
    QCOMPARE(desk.Window().Details().LmtCorrection, std::int16_t{0});
    QCOMPARE(desk.Window().Details().Latitude, -34.0);

    // And the person can be deleted again.
    picker = desk.OpenPicker();
    QVERIFY(picker);
    ClickRow(picker, name);
    QTest::mouseClick(picker->Command3, Qt::LeftButton);
    QCOMPARE(picker->List1->count(), 0);
    QVERIFY(desk.Store().ReadSection("Names").empty());
    QVERIFY(desk.Messages().shown.empty());
  }

  void f1InThePickerOpensItsHelp() {
    Desk desk;
    desk.SeedFive();
    desk.Start();
    // Installed after the program's own, so it sees F1 first.
    QStringList opened;
    ui::HelpKey helpKey([&](const QString& page) { opened << page; });
    qApp->installEventFilter(&helpKey);
    frmSelectName* picker = desk.OpenPicker();
    QVERIFY(picker);
    QCOMPARE(QProcess::execute("xdotool", {"key", "F1"}), 0);
    QTRY_COMPARE(opened, QStringList{"saved-names.html"});
    QVERIFY(desk.Program().SavedNamesPicker());  // still open
  }

  void aRefusedTimeIsNotSaved() {
    Desk desk;
    desk.Start();
    desk.TypePerson("Ann", "1975", "7:30pm");
    QTest::mouseClick(desk.Control<QPushButton>("Command7"), Qt::LeftButton);
    QCOMPARE(desk.Messages().Texts(), QStringList{QString::fromUtf8(chart::kUse24Hour)});
    QVERIFY(desk.Store().ReadSection("Names").empty());
    QCOMPARE(desk.Program().Names().Count(), 0);
  }

  // A damaged line with no key, and a line written by hand whose key is not in the program's
  // own form: neither costs anybody else their entry.
  void damagedLinesDeleteNobodyElse() {
    Desk desk;
    desk.SeedFive();
    {
      QFile file(desk.File());
      QVERIFY(file.open(QIODevice::Append));
      file.write("=damaged\nOld Entry=02/02/1980 10:00 x\n");
    }
    desk.Start();
    frmSelectName* picker = desk.OpenPicker();
    QVERIFY(picker);
    QStringList listed;
    for (int i = 0; i < picker->List1->count(); ++i) listed << picker->List1->item(i)->text();
    QCOMPARE(listed, kFive + QStringList{"Old Entry"});  // no blank row
    ClickRow(picker, "Old Entry");
    QTest::mouseClick(picker->Command3, Qt::LeftButton);
    QCOMPARE(picker->List1->count(), 5);
    QCOMPARE(desk.StoredNames(), kFive);
    QFile file(desk.File());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("=damaged"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!desk.Program().SavedNamesPicker());
  }

  void aFolderThatRefusesChangesIsReported() {
    testing::OrdinaryUser user;
    Desk desk;
    desk.SeedFive();
    desk.Start();
    desk.SetFolderWritable(false);

    desk.TypePerson("Fay", "1975", "");
    QTest::mouseClick(desk.Control<QPushButton>("Command7"), Qt::LeftButton);
    QCOMPARE(desk.Messages().shown.size(), std::size_t{1});
    const auto& notSaved = desk.Messages().shown.front();
    QCOMPARE(notSaved.text, NotSavedMessage("Fay"));
    QCOMPARE(notSaved.icon, ui::MessageBoxes::Icon::Exclamation);
    QCOMPARE(notSaved.title, QStringLiteral("Velmorix"));
    QCOMPARE(desk.Program().Names().Count(), 5);  // nothing counted

    frmSelectName* picker = desk.OpenPicker();
    QVERIFY(picker);
    QVERIFY(picker->List1->findItems("Fay", Qt::MatchExactly).isEmpty());
    ClickRow(picker, "Carla");
    QTest::mouseClick(picker->Command3, Qt::LeftButton);
    QCOMPARE(desk.Messages().shown.size(), std::size_t{2});
    QCOMPARE(desk.Messages().shown.back().text, NotDeletedMessage("Carla"));
    QCOMPARE(desk.Messages().shown.back().icon, ui::MessageBoxes::Icon::Exclamation);
    QCOMPARE(picker->List1->count(), 5);  // what the store still holds, Carla with them
    QVERIFY(!picker->Command3->isEnabled());
    QTest::mouseClick(picker->Command2, Qt::LeftButton);
    QTRY_VERIFY(!desk.Program().SavedNamesPicker());

    desk.SetFolderWritable(true);
    QCOMPARE(desk.StoredNames(), kFive);
  }
};

QTEST_MAIN(SavedNamesDesktopTest)
#include "saved_names_desktop_test.moc"
