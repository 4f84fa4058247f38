// The main window on a desktop (xcb, a window manager), where focus moves as the window
// manager gives it and a message box stays up until the person answers it: one action of
// the person is one calculation and at most one message.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QtTest>
#include <memory>

#include "support/modal_messages.h"
#include "ui/main/frmMain.h"

using namespace velmorix;

namespace {

// The centre of one arrow of a scroll bar, where a person clicks it.
QPoint ArrowOf(QScrollBar* bar, QStyle::SubControl arrow) {
  QStyleOptionSlider option;
  option.initFrom(bar);
  option.subControls = QStyle::SC_All;
  option.orientation = bar->orientation();
  option.minimum = bar->minimum();
  option.maximum = bar->maximum();
  option.sliderPosition = bar->sliderPosition();
  option.sliderValue = bar->value();
  option.singleStep = bar->singleStep();
  option.pageStep = bar->pageStep();
  return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, arrow, bar).center();
}

}  // namespace

class MainWindowDesktopTest : public QObject {
  Q_OBJECT

  std::unique_ptr<testing::ModalMessages> messages_;
  std::unique_ptr<ui::frmMain> window_;

  template <typename T = QWidget>
  T* Get(const char* name) {
    return window_->findChild<T*>(QString::fromLatin1(name));
  }

  // Types into a box as a person does: a click into it, its text selected and replaced.
  void Type(const char* box, const QString& text) {
    auto* edit = Get<QLineEdit>(box);
    QTest::mouseClick(edit, Qt::LeftButton);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
  }

  void TypeReading(const QString& day, int month, const QString& time) {
    Type("Text1", "John Smith");
    Type("Text2", day);
    Get<QComboBox>("Combo1")->setCurrentIndex(month);
    Type("Text4", "1972");
    Type("Text12", time);
  }

  // A whole reading with a time, so the ascendant is shown; then the day changed to
  // another (which calculates nothing) and the time box emptied, keeping the focus.
  void ReadingWithTheTimeBoxEmptied(const QString& newDay) {
    TypeReading("22", 11, "11:45");
    QTest::mouseClick(Get("Command1"), Qt::LeftButton);
    QVERIFY(!Get<QLabel>("Label31")->text().isEmpty());
    Type("Text2", newDay);
    Type("Text12", "");
    QVERIFY(Get("Text12")->hasFocus());
    QVERIFY(!Get<QLabel>("Label31")->text().isEmpty());
  }

 private slots:
  void init() {
    messages_ = std::make_unique<testing::ModalMessages>();
    window_ = std::make_unique<ui::frmMain>(*messages_);
    window_->show();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  }

  void cleanup() {
    window_.reset();
    messages_.reset();
  }

  // The box stays up longer than a scroll bar waits before repeating a held arrow.
  void oneClickOnAnArrowIsOneStep_data() {
    QTest::addColumn<QString>("bar");
    QTest::addColumn<int>("stepped");
    QTest::addColumn<QString>("sign");
    QTest::addColumn<QString>("hours");
    QTest::newRow("zone") << "VScroll2" << 12 << "Label45"
                          << "Label46";
    QTest::newRow("correction") << "VScroll1" << 3 << "Label44"
                                << "Label42";
  }
  void oneClickOnAnArrowIsOneStep() {
    QFETCH(QString, bar);
    QFETCH(int, stepped);
    QFETCH(QString, sign);
    QFETCH(QString, hours);
    TypeReading("22", 11, "7:30pm");  // every calculation gives the AM/PM message
    messages_->answerAfterMs = 800;
    auto* scroll = Get<QScrollBar>(qPrintable(bar));
    QTest::mouseClick(scroll, Qt::LeftButton, {}, ArrowOf(scroll, QStyle::SC_ScrollBarSubLine));
    QCOMPARE(scroll->value(), stepped);
    QCOMPARE(messages_->shown.size(), std::size_t{1});
    QCOMPARE(Get<QLabel>(qPrintable(sign))->text() + Get<QLabel>(qPrintable(hours))->text(),
             bar == "VScroll2" ? QStringLiteral("+01") : QStringLiteral("+1"));
  }

  void oneEnterGivesOneMessage() {
    ReadingWithTheTimeBoxEmptied("31");  // 31 November
    QTest::keyClick(Get("Text12"), Qt::Key_Return);
    QCOMPARE(messages_->Texts(), QStringList{"Please enter a valid day"});
  }

  // Only the person moving the focus to another control of the window leaves the time box.
  void leavingTheProgramIsNotLeavingTheTimeBox() {
    ReadingWithTheTimeBoxEmptied("22");
    QWidget other;  // another program's window, as far as this one can tell
    other.setWindowTitle("Another program");
    other.resize(200, 100);
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QVERIFY(!Get<QLabel>("Label31")->text().isEmpty());

    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    QTRY_VERIFY(Get("Text12")->hasFocus());
    QVERIFY(!Get<QLabel>("Label31")->text().isEmpty());
    QTest::keyClick(Get("Text12"), Qt::Key_Tab);
    QVERIFY(Get<QLabel>("Label31")->text().isEmpty());
    QVERIFY(messages_->shown.empty());
  }

  // The message of a rejected date comes first; the name numbers follow it.
  void theMessageComesBeforeTheNameNumbers() {
    QString nameNumberBehindTheBox;
    messages_->whileShown = [&] { nameNumberBehindTheBox = Get<QLineEdit>("Text3")->text(); };
    TypeReading("31", 11, "");
    QTest::mouseClick(Get("Command1"), Qt::LeftButton);
    QCOMPARE(messages_->Texts(), QStringList{"Please enter a valid day"});
    QCOMPARE(nameNumberBehindTheBox, QString());
    QCOMPARE(Get<QLineEdit>("Text3")->text(), QStringLiteral("8"));
  }
};

QTEST_MAIN(MainWindowDesktopTest)
#include "main_window_desktop_test.moc"
