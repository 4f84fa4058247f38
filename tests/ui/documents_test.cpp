// The interpretation viewer and the summary report window: captions, backgrounds, failures,
// printing, the preview and saving as a file.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextEdit>
#include <QtTest>
#include <vector>

#include "richtext/rtf_reader.h"
#include "support/file_doubles.h"
#include "support/modal_messages.h"
#include "ui/main/document_folder.h"
#include "ui/main/frmInterpret.h"
#include "ui/main/frmSummary.h"
#include "ui/platform/file_chooser.h"
#include "ui/platform/message_boxes.h"
#include "ui/platform/printing.h"

using namespace velmorix;
using ui::DocumentViewer;
using ui::MessageBoxes;

namespace {

using RecordingMessages = testing::ModalMessages;

using testing::AnsweringFiles;
using testing::PdfPrinting;

// The text of an OpenDocument file's content, as its own zip library reads it.
QString OdtText(const QString& path) {
  // Runs python3's zipfile to read content.xml out of the archive, puts a space where each tag was
  // and prints the rest; simplified() then collapses the whitespace, so the callers compare words
  // and not layout.
  QProcess process;
  process.start(QStringLiteral("/usr/bin/python3"),
                {QStringLiteral("-c"),
                 QStringLiteral("import re,sys,zipfile; x=zipfile.ZipFile(sys.argv[1])"
                                ".read('content.xml').decode(); print(re.sub('<[^>]+>',' ',x))"),
                 path});
  // The result of the 20-second wait is not checked: a missing interpreter or a timeout gives an
  // empty or partial text, and it is the caller's contains checks that fail.
  process.waitForFinished(20000);
  return QString::fromUtf8(process.readAllStandardOutput()).simplified();
}

// The headings of the report, in its order.
const char* const kHeadings[] = {"STRENGTHS:",
                                 "WEAKNESSES:",
                                 "PRIMARY MODALITY:",
                                 "PRIMARY ELEMENT:",
                                 "SUN SIGN:",
                                 "ASCENDANT SIGN:",
                                 "BIRTH NUMBER - BASE:",
                                 "LIFE PATH NUMBER - BASE:",
                                 "MAJOR ARCANA - The Fool:"};

// Every heading, after the one before it.
bool HeadingsInOrder(const QString& text) {
  // Each search starts where the previous heading was found, so the order matters: in "WEAKNESSES:
  // ... STRENGTHS:", STRENGTHS: is found at some offset, WEAKNESSES: is not found after it,
  // indexOf returns -1 and the result is false.
  qsizetype from = 0;
  for (const char* heading : kHeadings) {
    from = text.indexOf(QString::fromLatin1(heading), from);
    if (from < 0)
      return false;
  }
  return true;
}

// pdftotext with "-" writes to standard output, and -layout keeps the page order; simplified()
// drops the leading spaces of the layout, which is what lets the callers use
// startsWith("STRENGTHS:"). pdftotext must be on the PATH.
QString PdfText(const QString& path) {
  QProcess process;
  process.start(QStringLiteral("pdftotext"),
                {QStringLiteral("-layout"), path, QStringLiteral("-")});
  process.waitForFinished(20000);
  return QString::fromUtf8(process.readAllStandardOutput()).simplified();
}

// Fixed inputs apart from the name. The roots and compounds name documents the summary looks up:
// LIBRA, 4, 22, 7, 43, 8 and 17. The test that copies only SS, LIBRA, 4, 22, 7 and 8 therefore
// expects exactly two messages, for 43 and 17.
chart::SummaryInputs Reading(const std::string& name) {
  chart::SummaryInputs in;
  in.name = name;
  in.birthDay = 22;
  in.birthMonth = 11;
  in.primaryModalityText = "A modality paragraph.";
  in.primaryElementText = "An element paragraph.";
  in.decanIndex = 32;
  in.ascendant = "LIBRA";
  in.birthRoot = "4";
  in.birthCompound = "22";
  in.lifePathRoot = "7";
  in.lifePathCompound = "43";
  in.nameRoot = "8";
  in.nameCompound = "17";
  return in;
}

// The build passes in the folder of .rtf documents; the viewer and summary tests read it unless a
// test points them at its own temporary folder.
const QString kDocuments = QStringLiteral(VELMORIX_DOCUMENT_DIR);

// The summary window as the program opens it, over the test's message boxes, printer and
// save dialogs (set them up before Show); the window is closed with the test.
struct OpenSummary {
  // The presenter is given the messages, printing and files members. They are declared before
  // summary, so they are constructed first; moving summary above them would hand it objects that
  // do not exist yet.
  explicit OpenSummary(const QString& folder = kDocuments)
      : summary(messages, printing, files, folder) {}
  // The test deletes the window the presenter made. If Show was never called and Window() is null,
  // deleting it does nothing.
  ~OpenSummary() { delete summary.Window(); }
  // The window opens without a parent. The doubles' fields must be set before this call, and the
  // returned pointer is the presenter's current window.
  ui::frmSummary* Show(const std::string& name = "Ann") {
    summary.Show(nullptr, Reading(name));
    return summary.Window();
  }

  RecordingMessages messages;
  PdfPrinting printing;
  AnsweringFiles files;
  ui::SummaryPresenter summary;
};

}  // namespace

// Each private slot is one test; a slot ending in _data feeds the slot of the same name one row at
// a time.
class DocumentsTest : public QObject {
  Q_OBJECT

 private slots:
  // kind picks the opener and value is passed to it. An empty firstLine passes startsWith for any
  // text, so the cusp row checks only the caption and the length.
  void viewerCaptions_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("firstLine");
    QTest::newRow("number 11") << "number" << 11 << "The meaning of the Number 11..."
                               << "The Number 11";
    QTest::newRow("decan 4, a cusp") << "decan" << 4 << "The meaning of the Aries Taurus cusp..."
                                     << "";
    QTest::newRow("decan 30") << "decan" << 30 << "The meaning of Scorpio II..."
                              << "Scorpio II";
    QTest::newRow("sign") << "sign" << 5 << " - The Sign LEO -"
                          << "Leo";
  }

  void viewerCaptions() {
    QFETCH(QString, kind);
    QFETCH(int, value);
    QFETCH(QString, caption);
    QFETCH(QString, firstLine);
    RecordingMessages messages;
    DocumentViewer viewer(messages, kDocuments);
    if (kind == "number")
      viewer.OpenNumberDocument(nullptr, value, 0);
    if (kind == "decan")
      viewer.OpenDecanDocument(nullptr, value, 0);
    if (kind == "sign")
      viewer.OpenSignDocument(nullptr, QStringLiteral("LEO"));
    // No message means the document was found and read.
    QVERIFY(messages.shown.empty());
    QVERIFY(viewer.Window()->isVisible());
    QCOMPARE(viewer.Window()->windowTitle(), caption);
    // More than 500 characters of plain text shows that a whole document was loaded, not an empty
    // one.
    const QString text = richtext::PlainText(*viewer.Window()->RichTextBox1->document());
    QVERIFY(text.startsWith(firstLine));
    QVERIFY(text.size() > 500);
    // The window is deleted here, so no row leaves one behind for the next.
    delete viewer.Window();
  }

  // The background is chosen only when the window is made. Opening the life path (mode 1) in the
  // open window changes the title but keeps the green (0,128,64). Once the window is gone, the
  // next one takes the mode last set (1) and is blue (0,0,192).
  void theBackgroundIsChosenWhenTheViewerIsCreated() {
    RecordingMessages messages;
    DocumentViewer viewer(messages, kDocuments);
    const auto background = [&] {
      return viewer.Window()->RichTextBox1->palette().color(QPalette::Base);
    };
    viewer.OpenNumberDocument(nullptr, 8, 0);
    QCOMPARE(background(), QColor(0, 128, 64));
    viewer.OpenNumberDocument(nullptr, 7, 1);  // the life path, while the viewer is open
    QCOMPARE(background(), QColor(0, 128, 64));
    QCOMPARE(viewer.Window()->windowTitle(), QStringLiteral("The meaning of the Number 7..."));
    viewer.Window()->close();
    // Closing leaves a deferred delete; processing it here is what makes Window() null before the
    // next open.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!viewer.Window());
    viewer.OpenSignDocument(nullptr, QStringLiteral("ARIES"));  // keeps the mode last set
    QCOMPARE(background(), QColor(0, 0, 192));
    QCOMPARE(viewer.iMode(), 1);
    delete viewer.Window();
  }

  void numbersOfZeroOrLessOpenNothing() {
    RecordingMessages messages;
    DocumentViewer viewer(messages, kDocuments);
    // A rejected number creates no window and leaves the mode at 0, even though mode 1 was passed.
    viewer.OpenNumberDocument(nullptr, 0, 1);
    QVERIFY(!viewer.Window());
    QCOMPARE(viewer.iMode(), 0);
  }

  void aMissingDocumentSaysSoOnceAndLeavesTheViewer() {
    // Only 8.rtf is copied, so 9 and LEO are missing.
    QTemporaryDir folder;
    QVERIFY(QFile::copy(kDocuments + "/8.rtf", folder.filePath("8.rtf")));
    RecordingMessages messages;
    DocumentViewer viewer(messages, folder.path());
    // A failed first open still shows the window: one Critical message, an empty text and an empty
    // title.
    viewer.OpenNumberDocument(nullptr, 9, 0);  // first opening, missing: empty and untitled
    QCOMPARE(messages.Texts(), QStringList{"An error occurred whilst opening a file"});
    QCOMPARE(messages.shown.front().icon, MessageBoxes::Icon::Critical);
    QVERIFY(viewer.Window()->isVisible());
    QCOMPARE(viewer.Window()->windowTitle(), QString());
    QVERIFY(viewer.Window()->RichTextBox1->document()->isEmpty());
    viewer.OpenNumberDocument(nullptr, 8, 0);
    const QString shown = viewer.Window()->RichTextBox1->toPlainText();
    // A failed later open leaves the previous caption and text in place and adds a second message.
    viewer.OpenSignDocument(nullptr, QStringLiteral("LEO"));  // missing: the 8 stays
    QCOMPARE(messages.shown.size(), std::size_t{2});
    QCOMPARE(viewer.Window()->windowTitle(), QStringLiteral("The meaning of the Number 8..."));
    QCOMPARE(viewer.Window()->RichTextBox1->toPlainText(), shown);
    delete viewer.Window();
  }

  void theSummaryShowsTheWholeReading() {
    OpenSummary summary;
    // The braces and backslashes are RTF control characters. The title and the text must show them
    // literally, which shows the name is not read as markup. The title also ends in a space.
    ui::frmSummary* window = summary.Show("Ann {\\b Lee}\\");
    QVERIFY(summary.messages.shown.empty());
    QCOMPARE(window->windowTitle(), QStringLiteral("Ann {\\b Lee}\\ "));
    const QString text = window->RichTextBox1->toPlainText();
    QVERIFY2(text.startsWith(QStringLiteral("Summary for Ann {\\b Lee}\\")),
             qPrintable(text.left(80)));
    // "The Number 43" comes from the life-path compound set in Reading.
    for (const char* heading :
         {"STRENGTHS:", "SUN SIGN:", "ASCENDANT SIGN:", "LIFE PATH NUMBER - COMPOUND:",
          "MAJOR ARCANA - The Fool:", "The Number 43", "Procuced by Velmorix"}) {
      QVERIFY2(text.contains(QString::fromLatin1(heading)), heading);
    }
    // If Command1 were not a push button, the cast would give null and this line would crash.
    QVERIFY(qobject_cast<QPushButton*>(window->Command1)->isDefault());
  }

  void missingDocumentsGiveOneMessageEachAndTheReportStillOpens() {
    QTemporaryDir folder;
    // 43.rtf and 17.rtf are left out on purpose. The report must still open and keep the heading
    // of the missing name compound.
    for (const char* name : {"SS.rtf", "LIBRA.rtf", "4.rtf", "22.rtf", "7.rtf", "8.rtf"}) {
      QVERIFY(QFile::copy(kDocuments + "/" + name, folder.filePath(QString::fromLatin1(name))));
    }
    OpenSummary summary(folder.path());
    ui::frmSummary* window = summary.Show();
    QCOMPARE(summary.messages.shown.size(), std::size_t{2});  // 43.rtf and 17.rtf
    QVERIFY(window->RichTextBox1->toPlainText().contains("NAME (DESTINY) NUMBER - COMPOUND:"));
  }

  // A click on Command1 prints all of the report. A selection made with find() makes the double
  // ask for Selection, and a cancel returns before any output file is set.
  void printingTheReportOrItsSelection() {
    QTemporaryDir out;
    OpenSummary summary;
    ui::frmSummary* window = summary.Show();
    PdfPrinting& printing = summary.printing;
    const auto& messages = summary.messages;

    printing.path = out.filePath("all.pdf");
    QTest::mouseClick(window->Command1, Qt::LeftButton);
    QVERIFY(messages.shown.empty());
    const QString all = PdfText(printing.path);
    QVERIFY2(all.contains("Summary for Ann"), qPrintable(all.left(200)));
    QVERIFY(all.contains("MAJOR ARCANA"));

    // find() returns a cursor with the match selected, so setting it gives the text edit the
    // selection that Print sees.
    QTextCursor cursor = window->RichTextBox1->document()->find(QStringLiteral("STRENGTHS:"));
    window->RichTextBox1->setTextCursor(cursor);
    printing.path = out.filePath("part.pdf");
    window->Print();
    const QString part = PdfText(printing.path);
    QVERIFY2(part.startsWith(QStringLiteral("STRENGTHS:")), qPrintable(part));
    QVERIFY(!part.contains(QStringLiteral("Summary for")));

    // With cancel set, the double returns false before it sets a file, so none.pdf must not appear
    // and nothing may be said.
    printing.cancel = true;
    printing.path = out.filePath("none.pdf");
    window->Print();
    QVERIFY(!QFile::exists(printing.path));
    QVERIFY(messages.shown.empty());
  }

  // Each row: where the person prints (a queue of the test's printer service, or a file),
  // whether text is selected and "All" chosen; what is printed ("all" the report or the
  // "selection"), or the message.
  void printingGoesThroughOrSaysItDidNot_data() {
    // Rows with a queue print to the test's printer service; rows with a file print into the
    // temporary folder. printed is empty where a failure message is expected instead.
    QTest::addColumn<QString>("queue");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("select");
    QTest::addColumn<bool>("all");
    QTest::addColumn<QString>("printed");
    QTest::addColumn<QStringList>("messages");
    const QStringList failed = {"An error occurred whilst printing"};
    QTest::newRow("a queue") << "VelmorixTest"
                             << "" << false << false << "all" << QStringList();
    QTest::newRow("the selection, to a queue")
        << "VelmorixTest"
        << "" << true << false << "selection" << QStringList();
    QTest::newRow("All, with text selected") << "VelmorixTest"
                                             << "" << true << true << "all" << QStringList();
    QTest::newRow("All, with text selected, to a file")
        << ""
        << "all.pdf" << true << true << "all" << QStringList();
    QTest::newRow("a queue that accepts no jobs") << "VelmorixRefusing"
                                                  << "" << false << false << "" << failed;
    QTest::newRow("a file that cannot be written")
        << ""
        << "no-such-folder/report.pdf" << false << false << "" << failed;
  }
  void printingGoesThroughOrSaysItDidNot() {
    QFETCH(QString, queue);
    QFETCH(QString, file);
    QFETCH(bool, select);
    QFETCH(bool, all);
    QFETCH(QString, printed);
    QFETCH(QStringList, messages);
    // The with-printer wrapper sets this to the file where the test's printer service writes a
    // queue's job. Removing it first keeps an earlier row's job from passing this one.
    const QString prints = qEnvironmentVariable("VELMORIX_TEST_PRINTS");
    QVERIFY2(!prints.isEmpty(), "run through tests/support/with-printer");
    QFile::remove(prints);
    QTemporaryDir out;
    OpenSummary summary;
    PdfPrinting& printing = summary.printing;
    printing.queue = queue;
    // The path matters only when queue is empty; for the queue rows file is empty and the path is
    // never used.
    printing.path = out.filePath(file);
    printing.all = all;
    ui::frmSummary* window = summary.Show();
    if (select) {
      window->RichTextBox1->setTextCursor(
          window->RichTextBox1->document()->find(QStringLiteral("STRENGTHS:")));
    }
    QTest::mouseClick(window->Command1, Qt::LeftButton);
    // An exact list compare, so a passing row must show no message at all, not just the expected
    // one.
    QCOMPARE(summary.messages.Texts(), messages);
    if (!printed.isEmpty()) {
      // A queue's job reaches the file asynchronously, so QTRY_VERIFY polls until it has content
      // or its default timeout ends.
      const QString where = queue.isEmpty() ? printing.path : prints;
      QTRY_VERIFY(QFileInfo(where).size() > 0);
      const QString text = PdfText(where);
      if (printed == QStringLiteral("all")) {
        QVERIFY2(text.contains("Summary for Ann") && text.contains("MAJOR ARCANA"),
                 qPrintable(text.left(100)));
      } else {
        QVERIFY2(text.startsWith("STRENGTHS:") && !text.contains("Summary for"),
                 qPrintable(text.left(100)));
      }
    }
  }

  // The copies asked for in the dialog reach the queue (the file handed to it holds one).
  void aQueueMakesTheCopiesAskedFor() {
    // The printer service writes the copy count it received into prints + ".copies". The stale
    // file is removed first, and the test expects exactly "3".
    const QString prints = qEnvironmentVariable("VELMORIX_TEST_PRINTS");
    QVERIFY2(!prints.isEmpty(), "run through tests/support/with-printer");
    QFile::remove(prints + ".copies");
    OpenSummary summary;
    summary.printing.queue = QStringLiteral("VelmorixTest");
    summary.printing.copies = 3;
    QTest::mouseClick(summary.Show()->Command1, Qt::LeftButton);
    QVERIFY(summary.messages.shown.empty());
    QFile copies(prints + ".copies");
    QTRY_VERIFY(copies.exists() && copies.size() > 0);
    QVERIFY(copies.open(QIODevice::ReadOnly));
    QCOMPARE(copies.readAll().trimmed(), QByteArray("3"));
  }

  // Each type of file, saved from the real window into a folder, read back: the name and
  // the headings in the report's order. The RTF is a whole document that our reader and a
  // word processor open; a name with another ending gets the chosen type's.
  void savingTheReportAsAFile_data() {
    // type is an index into the five offered file types. An ending typed in the name decides the
    // format: "Ann.htm" with type 0 is saved as a web page.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("saved");
    QTest::newRow("PDF") << "Ann.pdf" << 0 << "Ann.pdf";
    QTest::newRow("OpenDocument") << "Ann" << 1 << "Ann.odt";
    QTest::newRow("web page") << "Ann.htm" << 0 << "Ann.htm";
    QTest::newRow("rich text") << "Ann" << 3 << "Ann.rtf";
    QTest::newRow("plain text, by its ending") << "Ann.TXT" << 0 << "Ann.TXT";
  }
  void savingTheReportAsAFile() {
    QFETCH(QString, typed);
    QFETCH(int, type);
    QFETCH(QString, saved);
    QTemporaryDir out;
    OpenSummary summary;
    AnsweringFiles& files = summary.files;
    files.path = out.filePath(typed);
    files.type = type;
    // The slash stays in the report's text but becomes a hyphen in the suggested file name.
    ui::frmSummary* window = summary.Show("Ann Lee/Smith");
    QTest::mouseClick(window->cmdSaveAs, Qt::LeftButton);
    QVERIFY(summary.messages.shown.empty());
    QCOMPARE(files.types.size(), 5);
    // Offered as the person's reading, in their home folder, a slash kept out of the name.
    QCOMPARE(files.suggestedPath,
             QDir::home().filePath(QStringLiteral("Ann Lee-Smith - Velmorix reading.pdf")));
    // Exactly one file, named as expected, so no temporary or partial file is left beside it.
    QCOMPARE(QDir(out.path()).entryList(QDir::Files), QStringList{saved});
    const QString path = out.filePath(saved);
    QString text;
    // The ending is lowered so that "Ann.TXT" is matched here. It still falls through to the
    // plain-text branch, the only one with no ending test.
    const QString ending = QFileInfo(saved).suffix().toLower();
    if (ending == "pdf") {
      text = PdfText(path);
    } else if (ending == "odt") {
      text = OdtText(path);
    } else {
      QFile file(path);
      QVERIFY(file.open(QIODevice::ReadOnly));
      const QByteArray bytes = file.readAll();
      QTextDocument document;
      if (ending == "htm") {
        document.setHtml(QString::fromUtf8(bytes));
        text = document.toPlainText();
      } else if (ending == "rtf") {
        // The header and font table show a whole RTF document. Our reader parses it into the
        // QTextDocument, and unrtf checks it separately.
        QVERIFY(bytes.startsWith("{\\rtf1\\ansi"));
        QVERIFY(bytes.contains("{\\fonttbl"));
        richtext::ReadRtf(
            std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), document);
        text = document.toPlainText();
        // A word processor's reader opens it too.
        QProcess unrtf;
        unrtf.start(QStringLiteral("unrtf"), {QStringLiteral("--text"), path});
        QVERIFY(unrtf.waitForFinished(20000));
        const QString read = QString::fromUtf8(unrtf.readAllStandardOutput());
        QVERIFY2(HeadingsInOrder(read) && read.contains(QStringLiteral("Summary for Ann")),
                 qPrintable(read.left(300)));
      } else {
        // The plain-text file must hold the window's text, compared after whitespace is collapsed.
        text = QString::fromUtf8(bytes);
        QCOMPARE(text.simplified(), window->RichTextBox1->toPlainText().simplified());
      }
    }
    QVERIFY2(text.contains(QStringLiteral("Summary for Ann Lee/Smith")),
             qPrintable(text.left(200)));
    // Every format ends with the same checks: the name with its slash, then the nine headings in
    // order.
    QVERIFY2(HeadingsInOrder(text), qPrintable(text.left(400)));
  }

  // A folder that cannot be written (here one that is not there): the message, and no
  // file, whole or part, left.
  void aFileThatCannotBeWrittenSaysSoAndLeavesNothing() {
    // The "gone" folder is never created, so the save must fail and leave the temporary folder
    // empty.
    QTemporaryDir out;
    OpenSummary summary;
    const auto& messages = summary.messages;
    summary.files.path = out.filePath(QStringLiteral("gone/Ann.pdf"));
    ui::frmSummary* window = summary.Show();
    window->SaveAs();
    QCOMPARE(messages.shown.size(), std::size_t{1});
    QVERIFY2(
        messages.shown[0].text.startsWith(QStringLiteral("The summary could not be saved as ")),
        qPrintable(messages.shown[0].text));
    QVERIFY(QDir(out.path()).isEmpty());
    // Cancelled: nothing is written and nothing said.
    summary.files.path.clear();
    window->SaveAs();
    QCOMPARE(messages.shown.size(), std::size_t{1});
  }

  // The preview draws what Print would: the selection when there is one, else all of it.
  void thePreviewShowsTheSelectionOrAll() {
    // The preview goes through the double's Preview: previews counts the calls, and asked must
    // stay 0.
    QTemporaryDir out;
    OpenSummary summary;
    PdfPrinting& printing = summary.printing;
    ui::frmSummary* window = summary.Show();
    printing.previewPath = out.filePath("all.pdf");
    QTest::mouseClick(window->cmdPreview, Qt::LeftButton);
    QCOMPARE(printing.previews, 1);
    QVERIFY(HeadingsInOrder(PdfText(printing.previewPath)));
    window->RichTextBox1->setTextCursor(
        window->RichTextBox1->document()->find(QStringLiteral("STRENGTHS:")));
    printing.previewPath = out.filePath("part.pdf");
    window->Preview();
    const QString part = PdfText(printing.previewPath);
    QVERIFY2(part.startsWith(QStringLiteral("STRENGTHS:")), qPrintable(part));
    QCOMPARE(printing.asked, 0);  // no printer dialog on the way
    QVERIFY(window->Command1->isDefault());
    QCOMPARE(window->cmdSaveAs->text(), QStringLiteral("Save &as..."));
  }

  // The build tree, an install under another prefix (or an unpacked package) and the data
  // folder built in, in that order.
  void theDocumentsAreFoundWhereverTheProgramIs() {
    // DocumentFolderOf is tried with nothing found, then with a share/velmorix beside bin, then
    // with documents in bin itself. The last case wins over share, and an empty ARIES.rtf is
    // enough here to make a folder count.
    QTemporaryDir top;
    const auto withDocuments = [&](const QString& folder) {
      QVERIFY(QDir().mkpath(top.filePath(folder)));
      QFile aries(top.filePath(folder + "/ARIES.rtf"));
      QVERIFY(aries.open(QIODevice::WriteOnly));
    };
    const QString builtIn = QStringLiteral("/usr/share/velmorix");
    QVERIFY(QDir().mkpath(top.filePath("opt/velmorix/bin")));
    QCOMPARE(ui::DocumentFolderOf(top.filePath("opt/velmorix/bin"), builtIn), builtIn);
    withDocuments("opt/velmorix/share/velmorix");
    QCOMPARE(ui::DocumentFolderOf(top.filePath("opt/velmorix/bin"), builtIn),
             top.filePath("opt/velmorix/share/velmorix"));
    withDocuments("opt/velmorix/bin");
    QCOMPARE(ui::DocumentFolderOf(top.filePath("opt/velmorix/bin"), builtIn),
             top.filePath("opt/velmorix/bin"));
  }
};

// QTEST_MAIN creates the application object and runs every private slot of DocumentsTest.
QTEST_MAIN(DocumentsTest)
#include "documents_test.moc"
