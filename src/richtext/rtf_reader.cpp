// Reading RTF into a QTextDocument: the interpretation documents and the summary report are
// shown from RTF, and their plain text goes into the report.
#include "richtext/rtf_reader.h"

#include <QColor>
#include <QFont>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "text/twips.h"

namespace velmorix::richtext {

namespace {

constexpr char16_t kReplacement = 0xFFFD;
constexpr char16_t kLineSeparator = 0x2028;

// Windows-1252 differs from Latin-1 only in 0x80..0x9F; its five unassigned bytes keep their
// Latin-1 values, as the code page's usual decoders give them.
constexpr std::array<char16_t, 32> kWindows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Every other code page is read as Latin-1: the program's own documents are all 1252.
char16_t DecodeByte(unsigned char byte, int codePage) {
  if (codePage == 1252 && byte >= 0x80 && byte <= 0x9F) {
    return kWindows1252High[byte - 0x80];
  }
  return byte;
}

bool IsLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

int HexValue(char c) {
  if (IsDigit(c)) {
    return c - '0';
  }
  if (c >= 'a' && c <= 'f') {
    return c - 'a' + 10;
  }
  if (c >= 'A' && c <= 'F') {
    return c - 'A' + 10;
  }
  return -1;
}

struct Token {
  enum class Kind { End, GroupOpen, GroupClose, Word, Symbol, Hex, Text };
  Kind kind = Kind::End;
  std::string_view word;
  bool hasParam = false;
  int param = 0;
  char ch = 0;     // the symbol after a backslash, or the text byte
  int value = -1;  // the byte of a \'hh escape, -1 when its digits are missing
};

class Lexer {
 public:
  explicit Lexer(std::string_view input) : in_(input) {}

  Token Next() {
    Token t;
    if (pos_ >= in_.size()) {
      return t;
    }
    const char c = in_[pos_++];
    if (c == '{') {
      t.kind = Token::Kind::GroupOpen;
    } else if (c == '}') {
      t.kind = Token::Kind::GroupClose;
    } else if (c != '\\') {
      t.kind = Token::Kind::Text;
      t.ch = c;
    } else if (pos_ >= in_.size()) {
      t.kind = Token::Kind::Symbol;  // a lone backslash at the end stands for nothing
    } else if (IsLetter(in_[pos_])) {
      ReadWord(t);
    } else if (in_[pos_] == '\'') {
      ++pos_;
      t.kind = Token::Kind::Hex;
      const int high = pos_ < in_.size() ? HexValue(in_[pos_]) : -1;
      if (high >= 0) {
        ++pos_;
        const int low = pos_ < in_.size() ? HexValue(in_[pos_]) : -1;
        if (low >= 0) {
          ++pos_;
          t.value = high * 16 + low;
        }
      }
    } else {
      t.kind = Token::Kind::Symbol;
      t.ch = in_[pos_++];
    }
    return t;
  }

  // The raw bytes of \binN, which may contain anything, braces included.
  void SkipBytes(int count) {
    pos_ += std::min(static_cast<std::size_t>(std::max(count, 0)), in_.size() - pos_);
  }

 private:
  void ReadWord(Token& t) {
    t.kind = Token::Kind::Word;
    const std::size_t start = pos_;
    while (pos_ < in_.size() && IsLetter(in_[pos_])) ++pos_;
    t.word = in_.substr(start, pos_ - start);
    const bool negative = pos_ + 1 < in_.size() && in_[pos_] == '-' && IsDigit(in_[pos_ + 1]);
    if (negative) {
      ++pos_;
    }
    // Parameters saturate, so any number of digits is read in one pass and fits an int.
    constexpr std::int64_t kLimit = 0x7FFFFFFF;
    std::int64_t value = 0;
    while (pos_ < in_.size() && IsDigit(in_[pos_])) {
      value = std::min(kLimit, value * 10 + (in_[pos_] - '0'));
      ++pos_;
      t.hasParam = true;
    }
    t.param = static_cast<int>(negative ? -value : value);
    if (pos_ < in_.size() && in_[pos_] == ' ') {
      ++pos_;
    }
  }

  std::string_view in_;
  std::size_t pos_ = 0;
};

// clang-format off
enum class Word {
  Rtf, AnsiCpg, Bold, Italic, Underline, UnderlineNone, Plain, FontSize, Font, Colour,
  Par, Line, Tab, Cell, Pard, AlignCentre, AlignLeft, AlignRight, AlignJustify,
  SpaceBefore, SpaceAfter, LeftIndent, RightIndent, FirstIndent, Unicode, UnicodeSkip,
  Emdash, Endash, Bullet, Lquote, Rquote, Ldblquote, Rdblquote, Red, Green, Blue,
  FontTable, ColourTable, SkippedDestination
};

std::optional<Word> FindWord(std::string_view name) {
  static const std::unordered_map<std::string_view, Word> kWords = {
      {"rtf", Word::Rtf}, {"ansicpg", Word::AnsiCpg},
      {"b", Word::Bold}, {"i", Word::Italic}, {"ul", Word::Underline},
      {"ulnone", Word::UnderlineNone}, {"plain", Word::Plain},
      {"fs", Word::FontSize}, {"f", Word::Font}, {"cf", Word::Colour},
      {"par", Word::Par}, {"row", Word::Par}, {"page", Word::Par}, {"sect", Word::Par},
      {"line", Word::Line}, {"tab", Word::Tab}, {"cell", Word::Cell},
      {"pard", Word::Pard}, {"qc", Word::AlignCentre}, {"ql", Word::AlignLeft},
      {"qr", Word::AlignRight}, {"qj", Word::AlignJustify},
      {"sb", Word::SpaceBefore}, {"sa", Word::SpaceAfter}, {"li", Word::LeftIndent},
      {"ri", Word::RightIndent}, {"fi", Word::FirstIndent},
      {"u", Word::Unicode}, {"uc", Word::UnicodeSkip},
      {"emdash", Word::Emdash}, {"endash", Word::Endash}, {"bullet", Word::Bullet},
      {"lquote", Word::Lquote}, {"rquote", Word::Rquote},
      {"ldblquote", Word::Ldblquote}, {"rdblquote", Word::Rdblquote},
      {"red", Word::Red}, {"green", Word::Green}, {"blue", Word::Blue},
      {"fonttbl", Word::FontTable}, {"colortbl", Word::ColourTable},
      // Destinations whose text is never shown, whether or not they are marked with \*.
      {"stylesheet", Word::SkippedDestination}, {"info", Word::SkippedDestination},
      {"pict", Word::SkippedDestination}, {"object", Word::SkippedDestination},
      {"header", Word::SkippedDestination}, {"headerl", Word::SkippedDestination},
      {"headerr", Word::SkippedDestination}, {"headerf", Word::SkippedDestination},
      {"footer", Word::SkippedDestination}, {"footerl", Word::SkippedDestination},
      {"footerr", Word::SkippedDestination}, {"footerf", Word::SkippedDestination},
      {"footnote", Word::SkippedDestination}, {"annotation", Word::SkippedDestination},
      {"fldinst", Word::SkippedDestination}, {"filetbl", Word::SkippedDestination},
      {"listtable", Word::SkippedDestination}, {"listoverridetable", Word::SkippedDestination},
      {"revtbl", Word::SkippedDestination}, {"rsidtbl", Word::SkippedDestination},
      {"generator", Word::SkippedDestination}, {"xmlnstbl", Word::SkippedDestination},
      {"themedata", Word::SkippedDestination}, {"colorschememapping", Word::SkippedDestination},
      {"latentstyles", Word::SkippedDestination}, {"datastore", Word::SkippedDestination},
      {"shp", Word::SkippedDestination}, {"nonshppict", Word::SkippedDestination},
      {"template", Word::SkippedDestination}, {"txe", Word::SkippedDestination},
      {"xe", Word::SkippedDestination}, {"tc", Word::SkippedDestination},
      {"bkmkstart", Word::SkippedDestination}, {"bkmkend", Word::SkippedDestination},
      {"private", Word::SkippedDestination}};
  const auto found = kWords.find(name);
  return found == kWords.end() ? std::nullopt : std::optional<Word>(found->second);
}
// clang-format on

struct CharState {
  bool bold = false;
  bool italic = false;
  bool underline = false;
  int font = -1;       // the number in the font table; -1 keeps the document's default font
  int halfPoints = 0;  // 0 keeps the document's default size
  int colour = 0;      // the index in the colour table; 0 is the default colour
  bool operator==(const CharState&) const = default;
};

struct ParaState {
  std::optional<Qt::Alignment> alignment;
  int spaceBefore = 0;  // twips, as every length in RTF
  int spaceAfter = 0;
  int leftIndent = 0;
  int rightIndent = 0;
  int firstIndent = 0;
};

enum class Destination { Text, Skip, FontTable, ColourTable };

struct Group {
  CharState chars;
  ParaState para;
  int unicodeSkip = 1;
  Destination destination = Destination::Text;
  bool hasText = false;
  bool isDocument = false;
};

// Deeper groups share their parent's state: the bound keeps memory small for hostile input.
constexpr std::size_t kMaxDepth = 512;
// The largest sizes RTF writers produce: 1638 points and 22 inches.
constexpr int kMaxHalfPoints = 3276;
constexpr int kMaxTwips = 31680;

bool IsHighSurrogate(char16_t u) {
  return u >= 0xD800 && u <= 0xDBFF;
}
bool IsLowSurrogate(char16_t u) {
  return u >= 0xDC00 && u <= 0xDFFF;
}

// Margins of a text block are in pixels of 1/96 inch; a twip is 1/1440 inch.
qreal TwipsToPixels(int twips) {
  return text::PixelsOfTwips(twips);
}

class Reader {
 public:
  explicit Reader(QTextDocument& document) : cursor_(&document), groups_(1) {}

  void ReadRtf(std::string_view rtf) {
    Lexer lexer(rtf);
    for (Token t = lexer.Next(); t.kind != Token::Kind::End; t = lexer.Next()) {
      if (t.kind == Token::Kind::Word && t.word == "bin") {
        lexer.SkipBytes(t.hasParam ? t.param : 0);
        continue;
      }
      if (fallbackLeft_ > 0 && SkipsAsFallback(t)) {
        continue;
      }
      switch (t.kind) {
        case Token::Kind::GroupOpen:
          OpenGroup();
          break;
        case Token::Kind::GroupClose:
          CloseGroup();
          break;
        case Token::Kind::Word:
          OnWord(t);
          break;
        case Token::Kind::Symbol:
          OnSymbol(t.ch);
          break;
        case Token::Kind::Hex:
          if (t.value >= 0) {
            Emit(DecodeByte(static_cast<unsigned char>(t.value), codePage_));
          }
          break;
        case Token::Kind::Text:
          OnText(t.ch);
          break;
        case Token::Kind::End:
          break;
      }
    }
    Finish();
  }

  // Text with no RTF in it at all: its lines are the paragraphs.
  void ReadPlain(std::string_view text) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString decoded = utf8.decode(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
    if (utf8.hasError()) {
      decoded.clear();
      decoded.reserve(static_cast<qsizetype>(text.size()));
      for (const char c : text) {
        decoded += QChar(DecodeByte(static_cast<unsigned char>(c), codePage_));
      }
    }
    for (qsizetype i = 0; i < decoded.size(); ++i) {
      const char16_t u = decoded[i].unicode();
      if (u == '\r' || u == '\n') {
        EndParagraph();
        if (u == '\r' && i + 1 < decoded.size() && decoded[i + 1] == QLatin1Char('\n')) {
          ++i;
        }
      } else {
        Append(u);
      }
    }
    Finish();
  }

 private:
  Group& Top() { return groups_.back(); }

  // The characters after \uN that stand in for it in older readers: each text byte, escape
  // or control word counts as one; a brace ends them early.
  bool SkipsAsFallback(const Token& t) {
    if (t.kind == Token::Kind::GroupOpen || t.kind == Token::Kind::GroupClose) {
      fallbackLeft_ = 0;
      return false;
    }
    if (t.kind == Token::Kind::Text && (t.ch == '\r' || t.ch == '\n')) {
      return true;
    }
    --fallbackLeft_;
    return true;
  }

  void OpenGroup() {
    if (groups_.size() >= kMaxDepth) {
      ++overflowDepth_;
      return;
    }
    Group inner = Top();
    inner.hasText = false;
    inner.isDocument = false;
    groups_.push_back(inner);
  }

  void CloseGroup() {
    if (overflowDepth_ > 0) {
      --overflowDepth_;
      return;
    }
    if (groups_.size() == 1) {
      return;  // a closing brace without its opening one
    }
    if (Top().destination == Destination::FontTable) {
      CommitFont();
    }
    groups_.pop_back();
  }

  // A destination word only counts at the start of a group; anywhere else, or in the
  // group that holds the whole document, it would swallow text that is meant to show.
  bool CanStartDestination() {
    return groups_.size() > 1 && overflowDepth_ == 0 && !Top().hasText && !Top().isDocument &&
           Top().destination != Destination::Skip;
  }

  void OnWord(const Token& t) {
    const std::optional<Word> word = FindWord(t.word);
    if (!word || Top().destination == Destination::Skip) {
      return;
    }
    const int param = t.param;
    switch (*word) {
      case Word::Unicode:
        if (t.hasParam) {
          EmitUnicode(param);
          fallbackLeft_ = Top().unicodeSkip;
        }
        return;
      case Word::UnicodeSkip:
        Top().unicodeSkip = t.hasParam ? std::max(param, 0) : 1;
        return;
      case Word::FontTable:
      case Word::ColourTable:
      case Word::SkippedDestination:
        if (CanStartDestination()) {
          StartDestination(*word);
        }
        return;
      case Word::Font:
        if (Top().destination == Destination::FontTable) {
          CommitFont();
          fontNumber_ = t.hasParam ? param : -1;
          return;
        }
        break;
      case Word::Red:
      case Word::Green:
      case Word::Blue:
        if (Top().destination == Destination::ColourTable) {
          const int component = std::clamp(param, 0, 255);
          (*word == Word::Red ? red_ : *word == Word::Green ? green_ : blue_) = component;
          colourGiven_ = true;
        }
        return;
      default:
        break;
    }
    if (Top().destination != Destination::Text) {
      return;
    }
    CharState& chars = Top().chars;
    ParaState& para = Top().para;
    const bool on = !t.hasParam || param != 0;
    switch (*word) {
      case Word::Rtf:
        Top().isDocument = true;
        break;
      case Word::AnsiCpg:
        codePage_ = param;
        break;
      case Word::Bold:
        chars.bold = on;
        break;
      case Word::Italic:
        chars.italic = on;
        break;
      case Word::Underline:
        chars.underline = on;
        break;
      case Word::UnderlineNone:
        chars.underline = false;
        break;
      case Word::Plain:
        chars = CharState{};
        break;
      case Word::FontSize:
        chars.halfPoints = std::clamp(param, 0, kMaxHalfPoints);
        break;
      case Word::Font:
        chars.font = t.hasParam ? param : -1;
        break;
      case Word::Colour:
        chars.colour = param;
        break;
      case Word::Par:
        EndParagraph();
        break;
      case Word::Line:
        Emit(kLineSeparator);
        break;
      case Word::Tab:
      case Word::Cell:
        Emit(u'\t');
        break;
      case Word::Pard:
        para = ParaState{};
        break;
      case Word::AlignCentre:
        para.alignment = Qt::AlignHCenter;
        break;
      case Word::AlignLeft:
        para.alignment = Qt::AlignLeft;
        break;
      case Word::AlignRight:
        para.alignment = Qt::AlignRight;
        break;
      case Word::AlignJustify:
        para.alignment = Qt::AlignJustify;
        break;
      case Word::SpaceBefore:
        para.spaceBefore = std::clamp(param, 0, kMaxTwips);
        break;
      case Word::SpaceAfter:
        para.spaceAfter = std::clamp(param, 0, kMaxTwips);
        break;
      case Word::LeftIndent:
        para.leftIndent = std::clamp(param, 0, kMaxTwips);
        break;
      case Word::RightIndent:
        para.rightIndent = std::clamp(param, 0, kMaxTwips);
        break;
      case Word::FirstIndent:
        para.firstIndent = std::clamp(param, -kMaxTwips, kMaxTwips);
        break;
      case Word::Emdash:
        Emit(0x2014);
        break;
      case Word::Endash:
        Emit(0x2013);
        break;
      case Word::Bullet:
        Emit(0x2022);
        break;
      case Word::Lquote:
        Emit(0x2018);
        break;
      case Word::Rquote:
        Emit(0x2019);
        break;
      case Word::Ldblquote:
        Emit(0x201C);
        break;
      case Word::Rdblquote:
        Emit(0x201D);
        break;
      default:
        break;
    }
  }

  void StartDestination(Word word) {
    if (word == Word::FontTable) {
      Top().destination = Destination::FontTable;
      fontNumber_ = -1;
      fontName_.clear();
    } else if (word == Word::ColourTable) {
      Top().destination = Destination::ColourTable;
      red_ = green_ = blue_ = 0;
      colourGiven_ = false;
    } else {
      Top().destination = Destination::Skip;
    }
  }

  void OnSymbol(char symbol) {
    switch (symbol) {
      case '\\':
      case '{':
      case '}':
        Emit(static_cast<char16_t>(symbol));
        break;
      case '~':
        Emit(0x00A0);
        break;
      case '_':
        Emit(0x2011);
        break;
      case '*':
        if (CanStartDestination()) {
          Top().destination = Destination::Skip;
        }
        break;
      case '\r':
      case '\n':
        if (Top().destination == Destination::Text) {
          EndParagraph();
        }
        break;
      default:
        break;  // \- and the rarer symbols show nothing
    }
  }

  void OnText(char c) {
    switch (Top().destination) {
      case Destination::Skip:
        return;
      case Destination::FontTable:
        if (c == ';') {
          CommitFont();
          return;
        }
        break;
      case Destination::ColourTable:
        if (c == ';') {
          colours_.push_back(colourGiven_ ? QColor(red_, green_, blue_) : QColor());
          red_ = green_ = blue_ = 0;
          colourGiven_ = false;
        }
        return;
      case Destination::Text:
        break;
    }
    if (c != '\r' && c != '\n') {
      Emit(DecodeByte(static_cast<unsigned char>(c), codePage_));
    }
  }

  void EmitUnicode(int value) {
    if (value < -32768 || value > 0xFFFF) {
      Emit(kReplacement);
    } else {
      Emit(static_cast<char16_t>(value < 0 ? value + 0x10000 : value));
    }
  }

  void Emit(char16_t u) {
    switch (Top().destination) {
      case Destination::Text:
        Top().hasText = true;
        Append(u);
        break;
      case Destination::FontTable:
        fontName_ += QChar(u);
        break;
      default:
        break;
    }
  }

  void CommitFont() {
    const QString name = fontName_.trimmed();
    if (fontNumber_ >= 0 && !name.isEmpty()) {
      fonts_.insert_or_assign(fontNumber_, name);
    }
    fontName_.clear();
  }

  // Pairs surrogates, so that only well-formed UTF-16 reaches the document.
  void Append(char16_t u) {
    if (u < 0x20 && u != u'\t') {
      return;
    }
    if (u == 0x2029) {
      u = kLineSeparator;  // a paragraph separator inside a run would split the block
    } else if (u == 0xFDD0 || u == 0xFDD1) {
      u = kReplacement;  // QTextDocument's own frame markers
    }
    if (pendingHigh_ != 0) {
      const char16_t high = pendingHigh_;
      pendingHigh_ = 0;
      if (IsLowSurrogate(u)) {
        Put(high);
        Put(u);
        return;
      }
      Put(kReplacement);
    }
    if (IsHighSurrogate(u)) {
      pendingHigh_ = u;
    } else {
      Put(IsLowSurrogate(u) ? kReplacement : u);
    }
  }

  void Put(char16_t u) {
    if (breakPending_) {
      cursor_.insertBlock(QTextBlockFormat(), CharFormat(Top().chars));
      breakPending_ = false;
    }
    if (!run_.isEmpty() && !(runChars_ == Top().chars)) {
      FlushRun();
    }
    if (run_.isEmpty()) {
      runChars_ = Top().chars;
    }
    run_ += QChar(u);
  }

  void FlushRun() {
    if (!run_.isEmpty()) {
      cursor_.insertText(run_, CharFormat(runChars_));
      run_.clear();
    }
  }

  void ResolvePendingHigh() {
    if (pendingHigh_ != 0) {
      pendingHigh_ = 0;
      Put(kReplacement);
    }
  }

  // The new block is opened only when something follows, so the \par that ends the last
  // paragraph of a document leaves no empty paragraph behind it.
  void EndParagraph() {
    ResolvePendingHigh();
    if (breakPending_) {
      cursor_.insertBlock(QTextBlockFormat(), CharFormat(Top().chars));
    }
    FinishBlock();
    breakPending_ = true;
  }

  void FinishBlock() {
    FlushRun();
    cursor_.setBlockFormat(BlockFormat(Top().para));
    // The block's own character format sets the height of an empty paragraph.
    cursor_.setBlockCharFormat(CharFormat(Top().chars));
  }

  void Finish() {
    ResolvePendingHigh();
    if (!breakPending_) {
      FinishBlock();
    }
  }

  QTextCharFormat CharFormat(const CharState& s) const {
    QTextCharFormat f;
    if (s.bold) {
      f.setFontWeight(QFont::Bold);
    }
    if (s.italic) {
      f.setFontItalic(true);
    }
    if (s.underline) {
      f.setFontUnderline(true);
    }
    if (s.halfPoints > 0) {
      f.setFontPointSize(s.halfPoints / 2.0);
    }
    if (const auto font = fonts_.find(s.font); font != fonts_.end()) {
      f.setFontFamilies({font->second});
    }
    if (s.colour > 0 && static_cast<std::size_t>(s.colour) < colours_.size() &&
        colours_[static_cast<std::size_t>(s.colour)].isValid()) {
      f.setForeground(colours_[static_cast<std::size_t>(s.colour)]);
    }
    return f;
  }

  static QTextBlockFormat BlockFormat(const ParaState& p) {
    QTextBlockFormat f;
    if (p.alignment) {
      f.setAlignment(*p.alignment);
    }
    if (p.spaceBefore > 0) {
      f.setTopMargin(TwipsToPixels(p.spaceBefore));
    }
    if (p.spaceAfter > 0) {
      f.setBottomMargin(TwipsToPixels(p.spaceAfter));
    }
    if (p.leftIndent > 0) {
      f.setLeftMargin(TwipsToPixels(p.leftIndent));
    }
    if (p.rightIndent > 0) {
      f.setRightMargin(TwipsToPixels(p.rightIndent));
    }
    if (p.firstIndent != 0) {
      f.setTextIndent(TwipsToPixels(p.firstIndent));
    }
    return f;
  }

  QTextCursor cursor_;
  std::vector<Group> groups_;  // groups_[0] is the level outside every brace
  std::size_t overflowDepth_ = 0;
  int fallbackLeft_ = 0;
  int codePage_ = 1252;

  std::unordered_map<int, QString> fonts_;
  int fontNumber_ = -1;
  QString fontName_;
  std::vector<QColor> colours_;
  int red_ = 0, green_ = 0, blue_ = 0;
  bool colourGiven_ = false;

  QString run_;
  CharState runChars_;
  char16_t pendingHigh_ = 0;
  bool breakPending_ = false;
};

}  // namespace

void ReadRtf(std::string_view rtf, QTextDocument& document) {
  // Loading is not an edit the user could undo, and the loaded document is unmodified.
  const bool undo = document.isUndoRedoEnabled();
  document.setUndoRedoEnabled(false);
  document.clear();
  {
    Reader reader(document);
    QTextCursor batch(&document);
    batch.beginEditBlock();  // one layout pass for the whole document
    if (rtf.find_first_of("\\{}") == std::string_view::npos) {
      reader.ReadPlain(rtf);
    } else {
      reader.ReadRtf(rtf);
    }
    batch.endEditBlock();
  }
  document.setUndoRedoEnabled(undo);
  document.setModified(false);
}

QString PlainText(const QTextDocument& document) {
  QString text;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    if (block != document.begin()) {
      text += QStringLiteral("\r\n");
    }
    text += block.text().replace(QChar::LineSeparator, QStringLiteral("\r\n"));
  }
  return text;
}

}  // namespace velmorix::richtext
