// Renders every window of the program to PNG files, for a person to look at:
// velmorix-screenshots OUTPUT_FOLDER
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <cstdio>

#include "app/application.h"
#include "app/frmSelectName.h"
#include "app/frmSplash.h"
#include "app/saved_names.h"
#include "ui/help/frmAbout.h"
#include "ui/help/frmCredits.h"
#include "ui/help/frmHselect.h"
#include "ui/help/help_viewer.h"
#include "ui/help/web_pages.h"
#include "ui/main/document_folder.h"
#include "ui/main/frmInterpret.h"
#include "ui/main/frmMain.h"
#include "ui/main/frmSummary.h"
#include "ui/platform/file_chooser.h"
#include "ui/platform/look.h"
#include "ui/platform/message_boxes.h"
#include "ui/platform/printing.h"
#include "ui/sky/frmBirthChart.h"
#include "ui/sky/frmLatitudeSelect.h"
#include "ui/sky/frmPlanetSigns.h"
#include "ui/sky/frmSolarSystem.h"

namespace {

using velmorix::ui::ClickLabel;
using velmorix::ui::frmMain;
using velmorix::ui::MessageBoxes;

// Shows each message as a real message box long enough to photograph it, then closes it.
class PhotographedMessages : public MessageBoxes {
 public:
  explicit PhotographedMessages(QString folder) : folder_(std::move(folder)) {}
  // show() does not block, so the box paints during the 200 ms wait, is grabbed, and closes when
  // it leaves scope. Files are numbered message-1, message-2 and so on in the order the program
  // raises them, and only Exclamation gets the warning icon.
  void Show(QWidget* owner, const QString& text, Icon icon, const QString& title) override {
    QMessageBox box(owner);
    box.setWindowTitle(title);
    box.setText(text);
    box.setIcon(icon == Icon::Exclamation ? QMessageBox::Warning : QMessageBox::NoIcon);
    box.show();
    QTest::qWait(200);
    box.grab().save(folder_ + QStringLiteral("/message-%1.png").arg(++count_));
  }

 private:
  QString folder_;
  int count_ = 0;
};

// Saved names kept in memory for the picture of the picker.
class MemoryStore : public velmorix::app::SettingsStore {
 public:
  // Every section read gets the same list, whatever section name is asked for.
  std::vector<std::pair<QString, QByteArray>> ReadSection(const QString&) override { return pairs; }
  // Nothing is saved or deleted while the windows are drawn.
  bool Write(const QString&, const QString&, const QByteArray&) override { return false; }
  bool Remove(const QString&, const QString&) override { return false; }
  // Filled by main before the Application is constructed.
  std::vector<std::pair<QString, QByteArray>> pairs;
};

class NoBrowser : public velmorix::ui::WebBrowser {
 public:
  bool Available() override { return false; }
  // Reports failure at once, inside the call, so code waiting on done carries on without a
  // browser.
  void Open(const QString&, std::function<void(bool)> done) override { done(false); }
};

class NoSystemInfo : public velmorix::ui::SystemInfo {
 public:
  bool Start() override { return false; }
};

// Prints and saves nothing: the screenshots do not print.
class NoPrinting : public velmorix::ui::Printing {
 public:
  // Refusing the printer choice and ignoring the preview callback means nothing is ever painted to
  // a printer.
  bool ChoosePrinter(QWidget*, QPrinter&, bool) override { return false; }
  void Preview(QWidget*, QPrinter&, const std::function<void(QPrinter*)>&) override {}
};
class NoFiles : public velmorix::ui::FileChooser {
 public:
  std::optional<Choice> ChooseSaveFile(QWidget*, const QString&, const QString&,
                                       const QStringList&) override {
    // Every save dialog ends with no file chosen.
    return std::nullopt;
  }
};

void Save(QWidget* widget, const QString& path) {
  // The wait lets queued layout and paint events run, so the grab shows the widget after its
  // latest change. A failed save is only reported, and the run continues.
  QTest::qWait(150);
  if (!widget->grab().save(path)) {
    std::fprintf(stderr, "could not write %s\n", qPrintable(path));
  } else {
    std::printf("%s\n", qPrintable(path));
  }
}

// Clicks a caption of the window and photographs the popup it opens.
void PhotographPopup(frmMain& window, const char* trigger, const QString& path) {
  // Captions are found by object name among all descendants of the window.
  auto* label = window.findChild<ClickLabel*>(QString::fromLatin1(trigger));
  QTest::mouseClick(label, Qt::LeftButton);
  QTest::qWait(150);
  // Whatever dialog the click left showing is saved and closed, so the next popup starts from a
  // window with none open.
  for (QDialog* dialog : window.findChildren<QDialog*>()) {
    if (dialog->isVisible()) {
      Save(dialog, path);
      dialog->close();
    }
  }
  // Gives the closes time to be processed before the next click.
  QTest::qWait(100);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  velmorix::ui::SetUpApplication();
  // Without an argument the pictures go to a screenshots folder under the working directory.
  // mkpath creates it and any missing parents, or leaves an existing one as it is.
  const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
  QDir().mkpath(folder);

  // The program as it runs, over seams that draw instead of waiting for a person.
  PhotographedMessages messages(folder);
  NoPrinting printing;
  NoFiles files;
  MemoryStore store;
  // Four saved names, each with the same stored value, give the saved-names picker something to
  // list.
  for (const char* name : {"carla", "Bob", "adam", "Ann Lee"}) {
    store.pairs.emplace_back(QString::fromLatin1(name),
                             QByteArray("05/03/1975  9:05 \x0e\x03\x38"));
  }
  NoBrowser browser;
  NoSystemInfo systemInfo;
  // The program is given the objects above in place of real dialogs, printers, files, settings,
  // browser and system information, so no step waits for a person.
  velmorix::app::Application program({messages, printing, files, store, browser, systemInfo},
                                     velmorix::ui::DocumentFolder());
  frmMain& window = program.Window();
  window.show();
  // If the window is never exposed, the run stops with 1 before any picture is taken.
  if (!QTest::qWaitForWindowExposed(&window)) {
    std::fprintf(stderr, "the window did not appear\n");
    return 1;
  }
  Save(&window, folder + QStringLiteral("/main-empty.png"));

  QTest::keyClicks(window.findChild<QLineEdit*>(QStringLiteral("Text1")),
                   QStringLiteral("John Smith"));
  QTest::keyClicks(window.findChild<QLineEdit*>(QStringLiteral("Text2")), QStringLiteral("22"));
  // The text fields are filled with key clicks, so each typed character reaches the window's edit
  // handling, while the combo and scroll bar are set directly.
  window.findChild<QComboBox*>(QStringLiteral("Combo1"))->setCurrentIndex(11);
  QTest::keyClicks(window.findChild<QLineEdit*>(QStringLiteral("Text4")), QStringLiteral("1972"));
  QTest::keyClicks(window.findChild<QLineEdit*>(QStringLiteral("Text12")), QStringLiteral("11:45"));
  window.findChild<QScrollBar*>(QStringLiteral("VScroll2"))->setValue(11);  // GMT +02
  window.ApplyPickedLatitude(51.5F);
  Save(&window, folder + QStringLiteral("/main-reading.png"));

  // Each popup is opened from a caption of the reading entered above.
  PhotographPopup(window, "Label37", folder + QStringLiteral("/popup-value.png"));
  PhotographPopup(window, "Label5", folder + QStringLiteral("/popup-note.png"));
  PhotographPopup(window, "Label3", folder + QStringLiteral("/popup-birthday.png"));
  PhotographPopup(window, "Picture2", folder + QStringLiteral("/popup-card.png"));

  // The viewer on green (a name number) and on dark blue (the life path), and the summary.
  QTest::mouseClick(window.findChild<QLineEdit*>(QStringLiteral("Text3")), Qt::LeftButton);
  Save(program.Viewer().Window(), folder + QStringLiteral("/viewer-green.png"));
  program.Viewer().Window()->close();
  // The viewer is closed between the two clicks, and the short wait lets the close take effect.
  QTest::qWait(100);
  QTest::mouseClick(window.findChild<QLineEdit*>(QStringLiteral("Text14")), Qt::LeftButton);
  Save(program.Viewer().Window(), folder + QStringLiteral("/viewer-blue.png"));
  program.Viewer().Window()->close();
  window.findChild<QPushButton*>(QStringLiteral("Command10"))->click();
  Save(program.Summary().Window(), folder + QStringLiteral("/summary.png"));
  program.Summary().Window()->close();
  QTest::qWait(100);

  // The sky views.
  {
    // Both sky windows are built from the reading entered in the main window and live only to the
    // end of this block.
    velmorix::ui::frmPlanetSigns signs(window.Result(), {}, &window);
    signs.show();
    Save(&signs, folder + QStringLiteral("/planet-signs.png"));
    velmorix::ui::frmSolarSystem sky(window.Result().UniversalBirthTime, {}, &window);
    sky.show();
    Save(&sky, folder + QStringLiteral("/solar-system.png"));
    sky.findChild<QCheckBox*>(QStringLiteral("Check1"))->setChecked(true);
    sky.findChild<QCheckBox*>(QStringLiteral("Check2"))->setChecked(true);
    Save(&sky, folder + QStringLiteral("/solar-system-white-moon.png"));
    // Check2 is turned off again, so the large picture has only Check1 on. The resize shows
    // because Save waits before grabbing.
    sky.findChild<QCheckBox*>(QStringLiteral("Check2"))->setChecked(false);
    sky.resize(1000, 760);
    Save(&sky, folder + QStringLiteral("/solar-system-large.png"));
  }
  {
    // The program's own picker: the map pointed at, then a place searched and marked.
    window.findChild<QPushButton*>(QStringLiteral("Command5"))->click();
    velmorix::ui::frmLatitudeSelect* picker = program.Picker().Window();
    QTest::qWait(100);
    auto* map = picker->Picture1;
    // The pointer ends at (152, 58), so the picture shows the map with the pointer resting there.
    QTest::mouseMove(map, QPoint(150, 57));
    QTest::mouseMove(map, QPoint(152, 58));
    Save(picker, folder + QStringLiteral("/latitude-picker.png"));
    QTest::keyClicks(picker->txtPlace, QStringLiteral("Gott"));
    // The place list may fill some time after the typing, so this polls for up to five seconds and
    // stops the run with 1 if no place appears.
    if (!QTest::qWaitFor([picker] { return picker->lstPlaces->count() > 0; }, 5000)) {
      std::fprintf(stderr, "the place search found nothing\n");
      return 1;
    }
    QTest::keyClick(picker->txtPlace, Qt::Key_Down);
    Save(picker, folder + QStringLiteral("/latitude-picker-place.png"));
    // Return on the list takes the marked place, and the main window is photographed afterwards to
    // show it.
    QTest::keyClick(picker->lstPlaces, Qt::Key_Return);
    QTest::qWait(100);
    Save(&window, folder + QStringLiteral("/main-place.png"));
    // A point clicked on the map: the place line names it.
    window.findChild<QPushButton*>(QStringLiteral("Command5"))->click();
    QTest::qWait(100);
    // The map is looked up again through the program rather than through the earlier pointer,
    // since the reopened picker may be another object.
    map = program.Picker().Window()->Picture1;
    QTest::mouseMove(map, QPoint(150, 56));
    // A move to the same point comes before the click, so the map has hovered where it is clicked.
    QTest::mouseClick(map, Qt::LeftButton, {}, QPoint(150, 56));
    QTest::qWait(100);
    Save(&window, folder + QStringLiteral("/main-map-point.png"));
  }
  {
    // The birth chart: the true sky of a place, the model's wheel, and the true sky without a
    // longitude (a latitude picked with the keys alone).
    window.findChild<QPushButton*>(QStringLiteral("cmdChart"))->click();
    velmorix::ui::frmBirthChart* chart = program.Chart().Window();
    QTest::qWait(100);
    Save(chart, folder + QStringLiteral("/birth-chart.png"));
    chart->cboSky->setCurrentIndex(1);
    Save(chart, folder + QStringLiteral("/birth-chart-model.png"));
    chart->cboSky->setCurrentIndex(0);
    window.ApplyPickedLatitude(51.5F);
    QTest::qWait(100);
    Save(chart, folder + QStringLiteral("/birth-chart-no-place.png"));
    chart->close();
    QTest::qWait(100);
  }

  // Start-up, saved names, help and information.
  {
    velmorix::app::frmSplash splash;
    splash.show();
    Save(&splash, folder + QStringLiteral("/splash.png"));
  }
  {
    // "Select" with four saved people, the second one chosen.
    window.findChild<QPushButton*>(QStringLiteral("Command6"))->click();
    velmorix::app::frmSelectName* picker = program.SavedNamesPicker();
    // Row 1 is the second of the four names.
    picker->List1->setCurrentRow(1);
    Save(picker, folder + QStringLiteral("/select-name.png"));
    // Rejecting closes the picker without choosing anyone.
    picker->reject();
    QTest::qWait(100);
  }
  {
    // The help windows receive the same browser, system-information and message objects as the
    // program.
    velmorix::ui::frmHselect chooser({}, browser, systemInfo, messages, &window);
    chooser.show();
    Save(&chooser, folder + QStringLiteral("/help-chooser.png"));
    velmorix::ui::frmAbout about(browser, systemInfo, messages, &window);
    about.show();
    Save(&about, folder + QStringLiteral("/about.png"));
    velmorix::ui::frmCredits credits(&window);
    credits.show();
    Save(&credits, folder + QStringLiteral("/credits.png"));
    // The help pages are read from the help folder under the document folder, starting at
    // main-window.html.
    velmorix::ui::HelpViewer help(velmorix::ui::DocumentFolder() + QStringLiteral("/help"));
    help.Open(&window, QStringLiteral("main-window.html"));
    Save(help.Window(), folder + QStringLiteral("/help-viewer.png"));
  }

  auto* day = window.findChild<QLineEdit*>(QStringLiteral("Text2"));
  // Day 31 with the combo at index 4 is the invalid date, and Command1 submits it. Any message the
  // program shows about it goes through PhotographedMessages and is saved as a numbered message
  // file.
  day->setText(QStringLiteral("31"));
  window.findChild<QComboBox*>(QStringLiteral("Combo1"))->setCurrentIndex(4);
  window.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
  Save(&window, folder + QStringLiteral("/main-invalid-date.png"));
  // Returns 0 even when some pictures could not be written, since Save only reports failures.
  return 0;
}
