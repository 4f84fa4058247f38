// Window titles as the window manager shows them (read back from the X server): each
// window's own caption exactly, nothing added; windows without a caption show no text.
#include <QMessageBox>
#include <QProcess>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

#include "support/modal_messages.h"
#include "ui/help/frmAbout.h"
#include "ui/help/frmCredits.h"
#include "ui/help/frmHselect.h"
#include "ui/help/help_viewer.h"
#include "ui/help/web_pages.h"
#include "ui/main/frmInterpret.h"
#include "ui/main/frmMain.h"
#include "ui/main/frmSummary.h"
#include "ui/main/popups.h"
#include "ui/platform/look.h"
#include "ui/platform/message_boxes.h"
#include "ui/platform/printing.h"
#include "ui/sky/frmLatitudeSelect.h"
#include "ui/sky/frmPlanetSigns.h"

using namespace velmorix;

namespace {

class Services : public ui::MainWindowServices {
 public:
  ui::MessageBoxes& Messages() override { return messages; }
  testing::ModalMessages messages;
};

class NoBrowser : public ui::WebBrowser {
 public:
  bool Available() override { return false; }
  bool Open(const QString&) override { return false; }
};

class NoSystemInfo : public ui::SystemInfo {
 public:
  bool Start() override { return false; }
};

class NoPrinter : public ui::Printing {
 public:
  bool ChoosePrinter(QWidget*, QPrinter&, bool) override { return false; }
};

// The title of a window on the X server, as the window manager reads it.
QString TitleOnTheDesktop(QWidget* window) {
  // The title is read back through the xprop tool rather than from Qt, so the test sees what the X
  // server holds for the window; waitForFinished blocks until xprop exits or its default timeout
  // passes.
  QProcess xprop;
  xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window->winId()),
                                        QStringLiteral("_NET_WM_NAME")});
  xprop.waitForFinished();
  // _NET_WM_NAME(UTF8_STRING) = "the title"
  const QString line = QString::fromUtf8(xprop.readAllStandardOutput()).trimmed();
  // The first and last quote bound the title, so a title that itself holds a quote is kept whole:
  // from `_NET_WM_NAME(UTF8_STRING) = " Velmorix"` mid returns " Velmorix", leading space
  // included.
  const qsizetype first = line.indexOf(QLatin1Char('"'));
  const qsizetype last = line.lastIndexOf(QLatin1Char('"'));
  // When no pair of quotes is found, the raw xprop line comes back inside "(none: ...)", so the
  // failing comparison shows what xprop printed.
  return first < 0 || last <= first ? QStringLiteral("(none: %1)").arg(line)
                                    : line.mid(first + 1, last - first - 1);
}

}  // namespace

class TitlesDesktopTest : public QObject {
  Q_OBJECT

 private slots:
  // QtTest calls initTestCase once, before any other slot.
  void initTestCase() { ui::SetUpApplication(); }

  void everyWindowShowsItsOwnCaption() {
    // The same ModalMessages object is handed to the viewer, summary and about windows, so every
    // window reports into one message sink.
    Services services;
    ui::frmMain window(services);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Each of these stubs returns false from its override, so the windows built with them find no
    // browser, system information or printer.
    NoBrowser browser;
    NoSystemInfo systemInfo;
    NoPrinter printer;
    float yDegree = 0.0F;
    const QString documents = QStringLiteral(VELMORIX_DOCUMENT_DIR);
    ui::DocumentViewer viewer(services.messages, documents);
    viewer.OpenNumberDocument(&window, 7, 0);
    ui::SummaryPresenter summary(services.messages, printer, documents);
    richtext::SummaryInputs reading;
    reading.name = "John Smith";
    summary.Show(&window, reading);
    ui::HelpViewer help(documents);
    help.Open(&window, QStringLiteral("main-window.html"));

    // Each pair is a window and the caption expected exactly, spaces included; the windows created
    // with new have the main window as parent, so Qt deletes them with it at the end of the slot.
    const std::vector<std::pair<QWidget*, QString>> windows = {
        {&window, " Velmorix"},
        {new ui::frmPlanetSigns(window.Result(), {}, &window), " Signs of Planets"},
        {new ui::frmLatitudeSelect(yDegree, &window), "Latitide of brith - Please Select"},
        {summary.Window(), "John Smith "},
        {viewer.Window(), "The meaning of the Number 7..."},
        {new ui::frmAbout({}, browser, systemInfo, services.messages, &window), "About Velmorix"},
        {help.Window(), "Velmorix Help"},
        {new ui::frmMAInfo(&window), " "},
        {new ui::frmGInfo(&window), " "},
        {new ui::frmDayInfo(&window), " "},
        {new ui::frmHselect({}, browser, systemInfo, services.messages, &window), " "},
        {new ui::frmCredits(&window), " "},
    };
    for (const auto& [shown, caption] : windows) {
      shown->show();
      // Waiting for exposure means the window manager has mapped the window before its title is
      // read.
      QVERIFY(QTest::qWaitForWindowExposed(shown));
      QCOMPARE(TitleOnTheDesktop(shown), caption);
    }
  }

  void theMessageOfASecondCopyHasItsOwnTitle() {
    QString title;
    // The zero-delay timer is queued before Show so it fires from the event loop that runs while
    // the box is open; it reads the title and closes the box so Show can return.
    QTimer::singleShot(0, [&] {
      QWidget* box = QApplication::activeModalWidget();
      // A failing QVERIFY here returns only from the lambda, leaving title empty, so the QCOMPARE
      // below fails too.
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

// QTEST_MAIN creates the QApplication and runs the private slots in their declared order.
QTEST_MAIN(TitlesDesktopTest)
#include "titles_desktop_test.moc"
