// The birth chart window as the main window opens it: the wheel and its tables for a place
// and a time, the model beside the true sky, a new reading redrawn, what it needs, and keeping
// it (a picture file, the printer, the preview).
#include <QAccessible>
#include <QComboBox>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "support/birth_typed.h"
#include "support/file_doubles.h"
#include "support/modal_messages.h"
#include "ui/main/frmMain.h"
#include "ui/sky/frmBirthChart.h"

using namespace velmorix;
using namespace velmorix::ui;

namespace {

places::Place London() {
  return {"London",        "England", "United Kingdom", "GB",
          "Europe/London", 51.50853,  -0.12574,         8961989};
}

// The main window with the chart wired as the program wires it, a birth typed.
struct WindowWithChart {
  WindowWithChart(const QString& date, const QString& time) {
    QObject::connect(&window, &frmMain::chartRequested, &window, [this] {
      chart.Show(&window, window.ReadingForChart(), choices,
                 [this](ChartChoices chosen) { kept.push_back(chosen); });
    });
    QObject::connect(&window, &frmMain::readingCalculated, &window,
                     [this] { chart.Follow(window.ReadingForChart()); });
    window.show();
    const QStringList parts = date.split(QLatin1Char('/'));
    testing::TypeBirth(window, QStringLiteral("Ann Lee"), parts[0], parts[1].toInt(), parts[2],
                       time);
  }
  frmBirthChart* Open() {
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("cmdChart")), Qt::LeftButton);
    return chart.Window();
  }

  testing::ModalMessages messages;
  testing::PdfPrinting printing;
  testing::AnsweringFiles files;
  frmMain window{messages};
  BirthChartPresenter chart{messages, printing, files};
  ChartChoices choices;
  std::vector<ChartChoices> kept;
};

QStringList Row(const QTableWidget* table, int row) {
  QStringList cells;
  for (int column = 0; column < table->columnCount(); ++column) {
    const QTableWidgetItem* item = table->item(row, column);
    cells << (item ? item->text() : QString());
  }
  return cells;
}

}  // namespace

class BirthChartTest : public QObject {
  Q_OBJECT

 private slots:
  // London, 1 January 2000 at noon: the true sky with its houses, as velmorix-reading --sky
  // gives it; the wheel read aloud; the model on a choice; the next reading redrawn.
  void theChartOfAReadingFromTheMainWindow() {
    WindowWithChart w(QStringLiteral("1/1/2000"), QStringLiteral("12:00"));
    QPushButton* button = w.window.findChild<QPushButton*>(QStringLiteral("cmdChart"));
    QVERIFY(!button->isEnabled());  // no reading yet
    w.window.ApplyPlace(London());
    QVERIFY(button->isEnabled());
    frmBirthChart* chart = w.Open();
    QVERIFY(chart && chart->isVisible());
    QCOMPARE(chart->windowTitle(), QStringLiteral("Birth Chart: Ann Lee"));

    const QTableWidget* bodies = chart->grdBodies;
    QCOMPARE(bodies->rowCount(), 14);  // twelve bodies, the ascendant and the midheaven
    QCOMPARE(Row(bodies, 0), (QStringList{"Sun", "Capricorn", "10\u00B022'", "10", ""}));
    QCOMPARE(Row(bodies, 1), (QStringList{"Moon", "Scorpio", "13\u00B019'", "7", ""}));
    QCOMPARE(Row(bodies, 6), (QStringList{"Saturn", "Taurus", "10\u00B023'", "1", "R"}));
    QCOMPARE(Row(bodies, 10), (QStringList{"Mean Node", "Leo", "5\u00B002'", "5", "R"}));
    QCOMPARE(Row(bodies, 12), (QStringList{"Ascendant", "Aries", "24\u00B001'", "", ""}));
    QCOMPARE(Row(bodies, 13), (QStringList{"Midheaven", "Capricorn", "9\u00B029'", "", ""}));
    QCOMPARE(chart->grdAspects->rowCount(), 22);  // as velmorix-reading --sky lists them
    QCOMPARE(Row(chart->grdAspects, 1),
             (QStringList{"Sun", "Trine", "Saturn", "0\u00B002'", "applying"}));
    QVERIFY(!chart->lblNotes->isVisible());
    // The wheel's name and what a screen reader reads of it.
    QAccessibleInterface* wheel = QAccessible::queryAccessibleInterface(chart->picWheel);
    QCOMPARE(wheel->text(QAccessible::Name), QStringLiteral("Birth chart wheel: True sky"));
    QVERIFY2(wheel->text(QAccessible::Description)
                 .startsWith(QStringLiteral("Sun in Capricorn, 10 degrees, house 10; Moon in "
                                            "Scorpio, 13 degrees, house 7;")),
             qPrintable(wheel->text(QAccessible::Description)));
    QVERIFY(wheel->text(QAccessible::Description)
                .endsWith(QStringLiteral("; Ascendant in Aries, 24 degrees; Midheaven in "
                                         "Capricorn, 9 degrees")));

    // The model: its own positions, no houses, no aspects, and it says so; kept.
    chart->cboSky->setCurrentIndex(1);
    QVERIFY(!chart->cboHouses->isEnabled());
    QCOMPARE(chart->grdAspects->rowCount(), 0);
    QCOMPARE(bodies->rowCount(), 12);  // eleven bodies and the ascendant
    QCOMPARE(bodies->item(0, 3)->text(), QString());
    QVERIFY(
        chart->lblNotes->text().contains(QStringLiteral("it has no midheaven, houses or aspects")));
    QCOMPARE(w.kept.size(), std::size_t{1});
    QCOMPARE(w.kept.back().sky, wheel::WheelSky::Model);
    chart->cboSky->setCurrentIndex(0);
    chart->cboHouses->setCurrentIndex(3);  // Whole Sign: Aries rising is house 1
    QCOMPARE(w.kept.back().houses, sky::HouseSystem::WholeSign);
    QCOMPARE(Row(bodies, 0).mid(0, 4), (QStringList{"Sun", "Capricorn", "10\u00B022'", "10"}));
    QCOMPARE(chart->Wheel().houses->front(), 0.0);

    // A new calculation in the main window: the chart follows it.
    w.window.findChild<QLineEdit*>(QStringLiteral("Text12"))->setText(QStringLiteral("00:00"));
    w.window.ApplyPlace(London());  // the time's edit let the place go
    // As velmorix-reading --sky --houses whole-sign gives midnight: the Sun 9°51' into
    // Capricorn, in house 4 under Libra rising.
    QCOMPARE(Row(bodies, 0).mid(0, 4), (QStringList{"Sun", "Capricorn", "9\u00B051'", "4"}));
  }

  // Without the place's longitude there are no houses, without a time no houses and no
  // ascendant; the notes say what they need.
  void whatTheChartNeeds_data() {
    QTest::addColumn<bool>("place");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("note");
    QTest::newRow("no place") << false << "12:00"
                              << "No houses: needs the place of birth";
    QTest::newRow("no time") << true << ""
                             << "No houses: needs the time of birth";
  }
  void whatTheChartNeeds() {
    QFETCH(bool, place);
    QFETCH(QString, time);
    WindowWithChart w(QStringLiteral("1/1/2000"), time);
    if (place) {
      w.window.ApplyPlace(London());
    } else {
      w.window.ApplyPickedLatitude(51.5F);
    }
    frmBirthChart* chart = w.Open();
    QVERIFY(chart->lblNotes->isVisible());
    QTEST(chart->lblNotes->text().section(QLatin1Char('\n'), 0, 0), "note");
    QCOMPARE(chart->grdBodies->rowCount(), 12);  // no angles
    QCOMPARE(chart->grdBodies->item(0, 3)->text(), QString());
    QVERIFY(chart->Svg().contains(QTest::currentDataTag() == QByteArray("no place")
                                      ? "No houses: needs the place of birth"
                                      : "No houses: needs the time of birth"));
  }

  // Saved as SVG or PNG (at the size chosen) whole or not at all; printed and previewed.
  void theChartIsSavedPrintedAndPreviewed() {
    WindowWithChart w(QStringLiteral("1/1/2000"), QStringLiteral("12:00"));
    w.window.ApplyPlace(London());
    frmBirthChart* chart = w.Open();
    QTemporaryDir folder;
    // A PNG chosen by its type, without an ending typed: the ending is added.
    w.files.path = folder.filePath(QStringLiteral("ann"));
    w.files.type = 1;
    chart->txtPictureSize->setValue(300);
    chart->SaveAs();
    QCOMPARE(w.files.types, (QStringList{"SVG picture (*.svg)", "PNG picture (*.png)"}));
    QVERIFY(w.files.suggestedPath.endsWith(QStringLiteral("/Ann Lee - Velmorix chart.svg")));
    QCOMPARE(QImage(folder.filePath(QStringLiteral("ann.png"))).size(), QSize(300, 300));
    // An SVG by its ending.
    w.files.path = folder.filePath(QStringLiteral("ann.svg"));
    chart->SaveAs();
    QFile svg(w.files.path);
    QVERIFY(svg.open(QIODevice::ReadOnly));
    QCOMPARE(svg.readAll(), chart->Svg());
    // A folder that is not there: the message, and no file.
    w.files.path = folder.filePath(QStringLiteral("none/ann.svg"));
    w.messages.shown.clear();
    chart->SaveAs();
    QCOMPARE(w.messages.shown.size(), std::size_t{1});
    QVERIFY(w.messages.Texts().front().startsWith(
        QStringLiteral("The chart could not be saved as %1.\n").arg(w.files.path)));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files).size(), 2);

    w.printing.path = folder.filePath(QStringLiteral("printed.pdf"));
    chart->Print();
    QCOMPARE(w.printing.asked, 1);
    QVERIFY(QFileInfo(w.printing.path).size() > 1000);
    w.printing.previewPath = folder.filePath(QStringLiteral("preview.pdf"));
    chart->Preview();
    QCOMPARE(w.printing.previews, 1);
    QVERIFY(QFileInfo(w.printing.previewPath).size() > 1000);
  }
};

QTEST_MAIN(BirthChartTest)
#include "birth_chart_test.moc"
