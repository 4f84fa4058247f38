// The RTF reader: every feature the documents and the summary report use, broken and
// hostile input, and every interpretation document as it ships.
#include "richtext/rtf_reader.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>
#include <string_view>

using velmorix::richtext::PlainText;
using velmorix::richtext::ReadRtf;

namespace {

void Read(const QByteArray& rtf, QTextDocument& document) {
  ReadRtf(std::string_view(rtf.constData(), static_cast<std::size_t>(rtf.size())), document);
}

// A complete document with two fonts and two colours around the body.
QByteArray Doc(const char* body) {
  return QByteArray(R"({\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fswiss\fcharset0 Tahoma;})"
                    R"({\f1\froman\fcharset0 Georgia;}}{\colortbl ;\red255\green255\blue128;)"
                    R"(\red0\green0\blue255;}\viewkind4\uc1 )") +
         body + "}";
}

QString AlignmentName(Qt::Alignment alignment) {
  switch (static_cast<int>(alignment & Qt::AlignHorizontal_Mask)) {
    case Qt::AlignLeft:
      return QStringLiteral("left");
    case Qt::AlignHCenter:
      return QStringLiteral("centre");
    case Qt::AlignRight:
      return QStringLiteral("right");
    case Qt::AlignJustify:
      return QStringLiteral("justify");
    default:
      return QStringLiteral("other");
  }
}

// What the reader set at the cursor, in a fixed order; properties left to the document's
// defaults do not appear.
QString Describe(const QTextCursor& at) {
  QStringList parts;
  const QTextCharFormat c = at.charFormat();
  if (c.fontWeight() >= QFont::Bold) {
    parts << QStringLiteral("bold");
  }
  if (c.fontItalic()) {
    parts << QStringLiteral("italic");
  }
  if (c.fontUnderline()) {
    parts << QStringLiteral("underline");
  }
  if (c.hasProperty(QTextFormat::FontPointSize)) {
    parts << QString::number(c.fontPointSize()) + QStringLiteral("pt");
  }
  if (c.hasProperty(QTextFormat::FontFamilies)) {
    parts << c.fontFamilies().toStringList().join(QLatin1Char(','));
  }
  if (c.hasProperty(QTextFormat::ForegroundBrush)) {
    parts << c.foreground().color().name();
  }
  const QTextBlockFormat b = at.blockFormat();
  if (b.hasProperty(QTextFormat::BlockAlignment)) {
    parts << AlignmentName(b.alignment());
  }
  const auto margin = [&](QTextFormat::Property property, const char* name) {
    if (b.hasProperty(property)) {
      parts << QStringLiteral("%1=%2").arg(QLatin1String(name)).arg(b.doubleProperty(property));
    }
  };
  margin(QTextFormat::BlockTopMargin, "top");
  margin(QTextFormat::BlockBottomMargin, "bottom");
  margin(QTextFormat::BlockLeftMargin, "left");
  margin(QTextFormat::BlockRightMargin, "right");
  margin(QTextFormat::TextIndent, "indent");
  return parts.join(QLatin1Char(' '));
}

void Feature(const char* name, const QByteArray& rtf, const QString& plain, int blocks,
             const QString& marker = {}, const QString& format = {}) {
  QTest::newRow(name) << rtf << plain << blocks << marker << format;
}

void Broken(const char* name, const QByteArray& rtf, const QString& plain) {
  QTest::newRow(name) << rtf << plain;
}

}  // namespace

class RtfReaderTest : public QObject {
  Q_OBJECT

 private slots:
  void readsEachFeature_data();
  void readsEachFeature();
  void survivesBrokenInput_data();
  void survivesBrokenInput();
  void replacesTheContentAndKeepsTheDefaultFont();
  void readsEveryDocument_data();
  void readsEveryDocument();
};

void RtfReaderTest::readsEachFeature_data() {
  QTest::addColumn<QByteArray>("rtf");
  QTest::addColumn<QString>("plain");
  QTest::addColumn<int>("blocks");
  QTest::addColumn<QString>("marker");  // text whose last character is described
  QTest::addColumn<QString>("format");

  const QByteArray bold = Doc(R"(a {\b strong} weak)");
  Feature("bold group", bold, "a strong weak", 1, "strong", "bold");
  Feature("group end restores", bold, "a strong weak", 1, "weak");
  Feature("bold off", Doc(R"(\b on\b0  off)"), "on off", 1, "off");
  const QByteArray italic = Doc(R"(\i slanted\i0  upright)");
  Feature("italic", italic, "slanted upright", 1, "slanted", "italic");
  Feature("italic off", italic, "slanted upright", 1, "upright");
  const QByteArray underline = Doc(R"(\ul line\ul0  plain \ul more\ulnone  none)");
  Feature("underline", underline, "line plain more none", 1, "line", "underline");
  Feature("ul0", underline, "line plain more none", 1, "plain");
  Feature("ulnone", underline, "line plain more none", 1, "none");
  const QByteArray plain = Doc(R"(\b\i\ul\fs40\f1\cf1 styled\plain  reset)");
  Feature("everything set", plain, "styled reset", 1, "styled",
          "bold italic underline 20pt Georgia #ffff80");
  Feature("plain resets", plain, "styled reset", 1, "reset");
  Feature("half points", Doc(R"(\fs19 small)"), "small", 1, "small", "9.5pt");
  const QByteArray fonts = Doc(R"(\f1 serif\f0  sans\f7  unknown)");
  Feature("font 1", fonts, "serif sans unknown", 1, "serif", "Georgia");
  Feature("font 0", fonts, "serif sans unknown", 1, "sans", "Tahoma");
  Feature("font not in table", fonts, "serif sans unknown", 1, "unknown");
  const QByteArray flatTable =
      R"({\rtf1{\fonttbl\f0\fnil Courier New;\f3\froman{\*\panose 0}Times;}\f3 times\f0  mono})";
  Feature("font table without entry groups", flatTable, "times mono", 1, "times", "Times");
  Feature("font name with spaces", flatTable, "times mono", 1, "mono", "Courier New");
  Feature("font entries without semicolons",
          QByteArray(R"({\rtf1{\fonttbl{\f0 Arial}{\f1 Verdana}}\f1 x})"), "x", 1, "x", "Verdana");
  const QByteArray colours = Doc(R"(\cf1 yellow\cf2  blue\cf0  auto\cf9  beyond)");
  const char* coloursPlain = "yellow blue auto beyond";
  Feature("colour 1", colours, coloursPlain, 1, "yellow", "#ffff80");
  Feature("colour 2", colours, coloursPlain, 1, "blue", "#0000ff");
  Feature("colour 0 is the default", colours, coloursPlain, 1, "auto");
  Feature("colour beyond the table", colours, coloursPlain, 1, "beyond");

  const QByteArray aligned =
      Doc(R"(\qc middle\par\qr right\par\qj even\par\ql left\par\pard flat)");
  const char* alignedPlain = "middle\r\nright\r\neven\r\nleft\r\nflat";
  Feature("qc", aligned, alignedPlain, 5, "middle", "centre");
  Feature("qr", aligned, alignedPlain, 5, "right", "right");
  Feature("qj", aligned, alignedPlain, 5, "even", "justify");
  Feature("ql", aligned, alignedPlain, 5, "left", "left");
  Feature("pard resets", aligned, alignedPlain, 5, "flat");
  Feature("alignment given at the paragraph's end", Doc(R"(late\qr\par next)"), "late\r\nnext", 2,
          "late", "right");
  const QByteArray spaced = Doc(R"(\sb150\sa300\li450\ri600\fi-150 spaced\par\pard tight)");
  Feature("spacing and indents in twips", spaced, "spaced\r\ntight", 2, "spaced",
          "top=10 bottom=20 left=30 right=40 indent=-10");
  Feature("pard resets spacing", spaced, "spaced\r\ntight", 2, "tight");

  Feature("par, line and tab", Doc(R"(one\par two\line three\tab four)"),
          "one\r\ntwo\r\nthree\tfour", 2);
  Feature("the last par opens no paragraph", Doc(R"(one\par two\par)"), "one\r\ntwo", 2);
  Feature("an empty paragraph before the last par", Doc(R"(one\par\par)"), "one\r\n", 2);
  Feature("backslash before a line break", QByteArray("{\\rtf1 one\\\r\ntwo\\\nthree}"),
          "one\r\ntwo\r\nthree", 3);
  Feature("raw line breaks ignored", QByteArray("{\\rtf1 wo\r\nrd\nby\rword}"), "wordbyword", 1);

  Feature("hex escapes in 1252", Doc(R"(caf\'e9 \'93q\'94 \'80\'9F \'81)"),
          QStringLiteral(u"caf\u00e9 \u201cq\u201d \u20ac\u0178 \u0081"), 1);
  Feature("1252 without a header", QByteArray(R"(\'96\'85)"), QStringLiteral(u"\u2013\u2026"), 1);
  Feature("unicode with its fallback", Doc(R"(\u8364?euro)"), QStringLiteral(u"\u20aceuro"), 1);
  Feature("negative unicode, surrogate pair", Doc(R"(\u-10179?\u-8704?!)"),
          QStringLiteral(u"\U0001F600!"), 1);
  Feature("lone surrogates", Doc(R"(\u-10179?x\u-8704?y\u-10179?\par\u-10179?)"),
          QStringLiteral(u"\ufffdx\ufffdy\ufffd\r\n\ufffd"), 2);
  Feature("hex escape as fallback", Doc(R"(\u233\'e9t\u233\'e9)"), QStringLiteral(u"\u00e9t\u00e9"),
          1);
  Feature("uc2", Doc(R"(\uc2\u233 xxy)"), QStringLiteral(u"\u00e9y"), 1);
  Feature("uc0", Doc(R"(\uc0\u233 x)"), QStringLiteral(u"\u00e9x"), 1);
  Feature("uc belongs to its group", Doc(R"({\uc2 a}\u233 bc)"), QStringLiteral(u"a\u00e9c"), 1);
  Feature("a brace ends the fallback", Doc(R"({\uc3\u233 a}b)"), QStringLiteral(u"\u00e9b"), 1);
  Feature("escaped backslash and braces", Doc(R"(a\\b\{c\})"), "a\\b{c}", 1);
  Feature("no-break space, optional and no-break hyphen", Doc(R"(no\~break\-able\_dash)"),
          QStringLiteral(u"no\u00a0breakable\u2011dash"), 1);
  Feature("symbols", Doc(R"(\emdash\endash\bullet\lquote\rquote\ldblquote\rdblquote)"),
          QStringLiteral(u"\u2014\u2013\u2022\u2018\u2019\u201c\u201d"), 1);

  Feature("starred destination", Doc(R"({\*\generator Writer 1.0;}{\*\unknown hidden}shown)"),
          "shown", 1);
  Feature("stylesheet", Doc(R"({\stylesheet{\s0 Normal;}}shown)"), "shown", 1);
  Feature("info", Doc(R"({\info{\title Title}{\author Ann}}shown)"), "shown", 1);
  Feature("picture", Doc(R"({\pict\wmetafile8\picw10 0a0b0c}shown)"), "shown", 1);
  Feature("object", Doc(R"({\object\objemb{\*\objclass Paint}{\*\objdata 0102}}shown)"), "shown",
          1);
  Feature("header and footer", Doc(R"({\header head}{\footer foot}shown)"), "shown", 1);
  Feature("footnote inside text", Doc(R"(before{\footnote note} after)"), "before after", 1);
  Feature("field result shown", Doc(R"({\field{\*\fldinst HYPERLINK "x"}{\fldrslt link}})"), "link",
          1);
  Feature("destination word after text is ignored", Doc(R"({text \pict more})"), "text more", 1);
  Feature("binary data with braces", Doc(R"(a{\pict\bin4 }}}}}b)"), "ab", 1);
  Feature("unknown control words", Doc(R"(x\unknownword123 y\other-5 z\nonum w)"), "xyzw", 1);

  // The summary report: no header group, one paragraph of lines.
  const QByteArray report(
      "{{\\b\\fs24 Summary for Ann } \\line\r\n \\line\r\n"
      "{\\b\\i\\fs22 ~ Born on 1 May ~} \\line\r\nKIND \\line\r\n}");
  const char* reportPlain = "Summary for Ann  \r\n \r\n~ Born on 1 May ~ \r\nKIND \r\n";
  Feature("report heading", report, reportPlain, 1, "Ann", "bold 12pt");
  Feature("report title", report, reportPlain, 1, "May", "bold italic 11pt");
  Feature("report text", report, reportPlain, 1, "KIND");

  Feature("unclosed group keeps its format", QByteArray(R"({\rtf1{\b bold)"), "bold", 1, "bold",
          "bold");
  Feature("huge font size is capped", QByteArray(R"({\fs99999999999999999999 big})"), "big", 1,
          "big", "1638pt");
}

void RtfReaderTest::readsEachFeature() {
  QFETCH(QByteArray, rtf);
  QFETCH(QString, plain);
  QFETCH(int, blocks);
  QFETCH(QString, marker);
  QFETCH(QString, format);

  QTextDocument document;
  Read(rtf, document);
  QCOMPARE(PlainText(document), plain);
  QCOMPARE(document.blockCount(), blocks);
  if (!marker.isEmpty()) {
    const QTextCursor found = document.find(marker, 0, QTextDocument::FindCaseSensitively);
    QVERIFY2(!found.isNull(), qPrintable(marker));
    QCOMPARE(Describe(found), format);
  }
}

void RtfReaderTest::survivesBrokenInput_data() {
  QTest::addColumn<QByteArray>("rtf");
  QTest::addColumn<QString>("plain");

  Broken("extra closing braces", QByteArray("}}a}b{"), "ab");
  Broken("truncated unicode", QByteArray(R"(abc\u)"), "abc");
  Broken("unicode sign without digits", QByteArray(R"(abc\u-)"), "abc-");
  Broken("fallback cut off by the end", QByteArray(R"(abc\u65)"), "abcA");
  Broken("truncated hex escape", QByteArray(R"(abc\')"), "abc");
  Broken("hex escape with one digit", QByteArray(R"(abc\'4)"), "abc");
  Broken("hex escape without digits", QByteArray(R"(\'zzq)"), "zzq");
  Broken("trailing backslash", QByteArray(R"({abc\)"), "abc");
  Broken("huge parameters",
         QByteArray(R"({\cf99999999999999999999 x\f-99999999999999 y\u99999999999?z)"
                    R"(\ansicpg99999999999999999 \'e9\b99999999999 \uc-5\u66 w})"),
         QStringLiteral(u"xy\ufffdz\u00e9Bw"));
  Broken("huge fallback count", QByteArray(R"({\uc99999999999\u233 abc}d)"),
         QStringLiteral(u"\u00e9d"));
  Broken("nul bytes", QByteArray("a\0b{\\b\0c}\\'00d\\u0?e", 20), "abcde");
  Broken("control characters", QByteArray("{a\x01\\'07\\u27?b\tc}"), "ab\tc");
  Broken("frame markers", QByteArray(R"({\u-560?\u-559?x})"), QStringLiteral(u"\ufffd\ufffdx"));
  Broken("deep unclosed nesting", QByteArray(100000, '{') + "deep", "deep");
  Broken("deep nesting closed",
         QByteArray(100000, '{') + "x" + QByteArray(100000, '}') + "{\\*\\skip no}y", "xy");
  Broken("empty input", QByteArray(), "");
  Broken("only braces", QByteArray("{}{{}}"), "");
  Broken("plain text", QByteArray("Just plain words."), "Just plain words.");
  Broken("plain text keeps its lines", QByteArray("first line\r\nsecond\nthird\r\rfifth\r\n"),
         "first line\r\nsecond\r\nthird\r\n\r\nfifth");
  Broken("plain UTF-8", QByteArray("caf\xc3\xa9"), QStringLiteral(u"caf\u00e9"));
  Broken("plain bytes in 1252", QByteArray("caf\xe9 \x80"), QStringLiteral(u"caf\u00e9 \u20ac"));
}

void RtfReaderTest::survivesBrokenInput() {
  QFETCH(QByteArray, rtf);
  QFETCH(QString, plain);
  QTextDocument document;
  Read(rtf, document);
  QCOMPARE(PlainText(document), plain);
}

void RtfReaderTest::replacesTheContentAndKeepsTheDefaultFont() {
  QTextDocument document;
  QFont tahoma(QStringLiteral("Tahoma"));
  tahoma.setPointSizeF(9.75);
  document.setDefaultFont(tahoma);
  document.setHtml(QStringLiteral("<p align=center><b>old</b></p><p>more</p>"));

  Read(R"({\rtf1 new})", document);
  QCOMPARE(PlainText(document), QStringLiteral("new"));
  QCOMPARE(document.blockCount(), 1);
  QCOMPARE(Describe(document.find(QStringLiteral("new"))), QString());
  QCOMPARE(document.defaultFont(), tahoma);
  QVERIFY(!document.isUndoAvailable());
  QVERIFY(!document.isModified());
}

void RtfReaderTest::readsEveryDocument_data() {
  QTest::addColumn<QString>("path");
  const QDir folder(QStringLiteral(VELMORIX_DOCUMENT_DIR));
  const QStringList names = folder.entryList({QStringLiteral("*.rtf")}, QDir::Files);
  for (const QString& name : names) {
    QTest::newRow(qPrintable(name)) << folder.filePath(name);
  }
  if (names.isEmpty()) {
    QTest::newRow("no documents") << folder.filePath(QStringLiteral("missing.rtf"));
  }
}

void RtfReaderTest::readsEveryDocument() {
  QFETCH(QString, path);
  QFile file(path);
  QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
  const QByteArray rtf = file.readAll();
  // The title is the document's first bold text.
  const QRegularExpressionMatch title =
      QRegularExpression(QStringLiteral(R"(\\b ([^\\{}]+)\\b0)")).match(QString::fromLatin1(rtf));
  QVERIFY(title.hasMatch());

  QTextDocument document;
  Read(rtf, document);
  const QString plain = PlainText(document);
  QCOMPARE(plain.section(QStringLiteral("\r\n"), 0, 0), title.captured(1));
  QVERIFY(Describe(QTextCursor(document.begin())).startsWith(QStringLiteral("bold ")));
  QCOMPARE(document.begin().blockFormat().alignment(), Qt::AlignHCenter);
  QVERIFY(plain.split(QRegularExpression(QStringLiteral(R"(\s+)")), Qt::SkipEmptyParts).size() >=
          150);
  QVERIFY2(!plain.contains(QRegularExpression(QStringLiteral(R"([\\{}])"))), "markup in the text");
  QVERIFY(!plain.endsWith(QStringLiteral("\r\n")));
}

QTEST_MAIN(RtfReaderTest)
#include "rtf_reader_test.moc"
