// The windows as the window manager shows them, read back from the X server: each window's
// own caption exactly, nothing added (windows without a caption show no text); the popups
// fixed and as tall as their texts; the main window without a maximise button.
#include <QLayout>
#include <QMessageBox>
#include <QProcess>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>
#include <optional>

#include "support/modal_messages.h"
#include "support/program_seams.h"
#include "ui/help/frmAbout.h"
#include "ui/help/frmCredits.h"
#include "ui/help/frmHselect.h"
#include "ui/help/help_viewer.h"
#include "ui/help/web_pages.h"
#include "ui/main/frmInterpret.h"
#include "ui/main/frmMain.h"
#include "ui/main/frmSummary.h"
#include "ui/main/popups.h"
#include "ui/platform/help_key.h"
#include "ui/platform/look.h"
#include "ui/platform/message_boxes.h"
#include "ui/platform/printing.h"
#include "ui/sky/frmBirthChart.h"
#include "ui/sky/frmLatitudeSelect.h"
#include "ui/sky/frmPlanetSigns.h"
#include "ui/sky/frmSolarSystem.h"

using namespace velmorix;

namespace {

using testing::NoBrowser;
using testing::NoFileChooser;
using testing::NoPrinter;
using testing::NoSystemInfo;

// A property of a window on the X server, as xprop prints it.
QString Property(QWidget* window, const char* name) {
  QProcess xprop;
  xprop.start(QStringLiteral("xprop"),
              {QStringLiteral("-id"), QString::number(window->winId()), QString::fromLatin1(name)});
  xprop.waitForFinished();
  return QString::fromUtf8(xprop.readAllStandardOutput()).trimmed();
}

// The title of a window, as the window manager reads it.
QString TitleOnTheDesktop(QWidget* window) {
  // _NET_WM_NAME(UTF8_STRING) = "the title"
  const QString line = Property(window, "_NET_WM_NAME");
  const qsizetype first = line.indexOf(QLatin1Char('"'));
  const qsizetype last = line.lastIndexOf(QLatin1Char('"'));
  return first < 0 || last <= first ? QStringLiteral("(none: %1)").arg(line)
                                    : line.mid(first + 1, last - first - 1);
}

// Brings a window forward as a person does (the window manager may refuse a program that
// asks for the focus itself). The window manager may still be giving the focus to a window
// shown a moment before, so it is asked again until the window is, and stays, the active one.
bool Activate(QWidget* window) {
  const auto active = [window] { return QApplication::activeWindow() == window; };
  for (int attempt = 0; attempt < 10; ++attempt) {
    QProcess::execute(QStringLiteral("xdotool"),
                      {QStringLiteral("windowactivate"), QString::number(window->winId())});
    if (QTest::qWaitFor(active, 1000)) {
      QTest::qWait(200);
      if (active())
        return true;
    }
  }
  return false;
}

struct Shown {
  QWidget* window;
  QString caption;
  QString page;
};

// Every window of the program but the saved-names picker (which the program's start-up
// layer owns), each with its caption and help page.
struct EveryWindow {
  EveryWindow() {
    main.show();
    viewer.OpenNumberDocument(&main, 7, 0);
    reading.name = "John Smith";
    reading.birthDay = 22;  // the summary follows a reading: a real birthday
    reading.birthMonth = 11;
    summary.Show(&main, reading);
    help.Open(&main, QStringLiteral("main-window.html"));
    windows = {
        {&main, " Velmorix", "main-window.html"},
        {new ui::frmPlanetSigns(main.Result(), {}, &main), " Signs of Planets",
         "planet-signs.html"},
        {new ui::frmSolarSystem(main.Result().UniversalBirthTime, {}, &main), "",
         "solar-system.html"},
        {new ui::frmLatitudeSelect(yDegree, xDegree, &main), "Latitide of brith - Please Select",
         "latitude.html"},
        {summary.Window(), "John Smith ", "summary.html"},
        {viewer.Window(), "The meaning of the Number 7...", "documents.html"},
        {new ui::frmAbout(browser, systemInfo, messages, &main), "About Velmorix", "about.html"},
        {help.Window(), "Velmorix Help", "index.html"},
        {new ui::frmMAInfo(&main), " ", "results.html"},
        {new ui::frmGInfo(&main), " ", "results.html"},
        {new ui::frmDayInfo(&main), " ", "results.html"},
        {new ui::frmHselect({}, browser, systemInfo, messages, &main), " ", "about.html"},
        {new ui::frmCredits(&main), " ", "about.html"},
        {new ui::frmBirthChart(messages, printer, files, {}, &main), "Birth Chart",
         "birth-chart.html"},
    };
    // The solar system's caption is its moment, as it shows it.
    windows[2].caption = windows[2].window->windowTitle();
  }

  testing::ModalMessages messages;
  ui::frmMain main{messages};
  NoBrowser browser;
  NoSystemInfo systemInfo;
  NoPrinter printer;
  NoFileChooser files;
  float yDegree = 0.0F;
  std::optional<double> xDegree;
  const QString documents = QStringLiteral(VELMORIX_DOCUMENT_DIR);
  ui::DocumentViewer viewer{messages, documents};
  ui::SummaryPresenter summary{messages, printer, files, documents};
  chart::SummaryInputs reading;
  ui::HelpViewer help{documents};
  std::vector<Shown> windows;
};

}  // namespace

class WindowsDesktopTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { ui::SetUpApplication(); }

  void everyWindowShowsItsOwnCaption() {
    EveryWindow every;
    for (const Shown& shown : every.windows) {
      shown.window->show();
      QVERIFY(QTest::qWaitForWindowExposed(shown.window));
      QCOMPARE(TitleOnTheDesktop(shown.window), shown.caption);
    }
  }

  // One handler for the whole program, as the program installs it; the key is pressed on the
  // desktop, so it goes where the window manager has put the focus.
  void f1OpensTheHelpOfTheWindowWithTheFocus() {
    QStringList opened;
    ui::HelpKey helpKey([&](const QString& page) { opened << page; });
    qApp->installEventFilter(&helpKey);
    EveryWindow every;
    for (const Shown& shown : every.windows) {
      shown.window->show();
      QVERIFY(QTest::qWaitForWindowExposed(shown.window));
      QVERIFY2(Activate(shown.window), qPrintable(shown.page));
      opened.clear();
      QCOMPARE(QProcess::execute(QStringLiteral("xdotool"),
                                 {QStringLiteral("key"), QStringLiteral("F1")}),
               0);
      QTRY_COMPARE(opened, QStringList{shown.page});
      shown.window->hide();
    }
  }

  // What the window manager lets a person do with a window (openbox lists it on the window).
  void popupsAreFixedAndTheMainWindowCannotBeMaximised() {
    testing::ModalMessages messages;
    ui::frmMain window(messages);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(Property(&window, "_NET_WM_ALLOWED_ACTIONS").contains("_NET_WM_ACTION_CLOSE"));
    // The window asks for no maximise button nor maximising: _MOTIF_WM_HINTS = flags,
    // functions (maximise 0x10), decorations (maximise 0x40), ...
    const QStringList motif =
        Property(&window, "_MOTIF_WM_HINTS").section(QLatin1Char('='), 1).split(QLatin1Char(','));
    QCOMPARE(motif.size(), 5);
    QCOMPARE(motif[1].trimmed().toInt(nullptr, 16) & 0x10, 0);
    QCOMPARE(motif[2].trimmed().toInt(nullptr, 16) & 0x40, 0);
    QVERIFY(!Property(&window, "_NET_WM_ALLOWED_ACTIONS").contains("MAXIMIZE"));

    auto* value = new ui::frmMAInfo(&window);
    value->Show({"FIRE", "Energy, courage and a quick start."});
    auto* note = new ui::frmGInfo(&window);
    note->Show(QStringLiteral("A short note."));
    auto* birthday = new ui::frmDayInfo(&window);
    birthday->Show({"BOLD, WARM", "RESTLESS", "What would you build if nobody watched?"});
    for (QDialog* popup : std::initializer_list<QDialog*>{value, note, birthday}) {
      QVERIFY(QTest::qWaitForWindowExposed(popup));
      QTRY_VERIFY(Property(popup, "_NET_WM_ALLOWED_ACTIONS").contains("_NET_WM_ACTION_CLOSE"));
      const QString allowed = Property(popup, "_NET_WM_ALLOWED_ACTIONS");
      QVERIFY2(!allowed.contains("RESIZE") && !allowed.contains("MAXIMIZE"), qPrintable(allowed));
      const int content = popup->layout()->totalHeightForWidth(popup->width());
      QCOMPARE(popup->height(), content);
      popup->close();
    }
  }

  void theMessageOfASecondCopyHasItsOwnTitle() {
    QString title;
    QTimer::singleShot(0, [&] {
      QWidget* box = QApplication::activeModalWidget();
      QVERIFY(box);
      QVERIFY(QTest::qWaitForWindowExposed(box));
      title = TitleOnTheDesktop(box);
      box->close();
    });
    ui::QtMessageBoxes().Show(nullptr, QStringLiteral("Velmorix is already running."),
                              ui::MessageBoxes::Icon::Exclamation,
                              QStringLiteral("Application instance"));
    QCOMPARE(title, QStringLiteral("Application instance"));
  }
};

QTEST_MAIN(WindowsDesktopTest)
#include "windows_desktop_test.moc"
