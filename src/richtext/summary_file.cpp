#include "richtext/summary_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgRenderer>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QTextImageFormat>
#include <QUrl>
#include <cerrno>
#include <cstring>

#include "richtext/rtf_reader.h"

namespace velmorix::richtext {

namespace {

struct Extension {
  std::string_view text;
  SummaryFormat format;
};
constexpr Extension kExtensions[] = {
    {".pdf", SummaryFormat::Pdf},  {".odt", SummaryFormat::Odt}, {".html", SummaryFormat::Html},
    {".htm", SummaryFormat::Html}, {".rtf", SummaryFormat::Rtf}, {".txt", SummaryFormat::Text},
};

bool EndsWithIgnoringCase(std::string_view text, std::string_view end) {
  if (text.size() < end.size()) {
    return false;
  }
  const std::string_view tail = text.substr(text.size() - end.size());
  for (std::size_t i = 0; i < end.size(); ++i) {
    const char c = tail[i];
    if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != end[i]) {
      return false;
    }
  }
  return true;
}

// The report as the summary window shows it: Tahoma 9 points where it sets no font.
void LoadReport(std::string_view reportRtf, QTextDocument& document) {
  QFont font(QStringLiteral("Tahoma"));
  font.setPointSizeF(9);
  document.setDefaultFont(font);
  ReadRtf(reportRtf, document);
}

// The report's first line, "Summary for Ann Lee".
QString Heading(const QTextDocument& document) {
  return PlainText(document).section(QStringLiteral("\r\n"), 0, 0).trimmed();
}

// The file's bytes, made whole before the file is touched; nothing when the toolkit could not
// make them.
// The picture, drawn from its SVG document, as the last block of the document, on a page of
// its own.
void AddLastPage(QTextDocument& document, std::string_view svg) {
  constexpr int kSide = 1600;  // pixels: about 300 to the inch across the printed picture
  QImage picture(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
  picture.fill(Qt::white);
  {
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QSvgRenderer(QByteArray(svg.data(), static_cast<qsizetype>(svg.size()))).render(&painter);
  }
  const QUrl name(QStringLiteral("velmorix:last-page"));
  document.addResource(QTextDocument::ImageResource, name, picture);
  QTextCursor cursor(&document);
  cursor.movePosition(QTextCursor::End);
  QTextBlockFormat page;
  page.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
  page.setAlignment(Qt::AlignHCenter);
  cursor.insertBlock(page);
  QTextImageFormat image;
  image.setName(name.toString());
  image.setWidth(440);  // points, within the page's width
  image.setHeight(440);
  cursor.insertImage(image);
}

std::optional<QByteArray> Content(std::string_view reportRtf, SummaryFormat format,
                                  std::string_view lastPage) {
  switch (format) {
    case SummaryFormat::Rtf:
      return QByteArray::fromStdString(RtfDocument(reportRtf));
    case SummaryFormat::Text: {
      QTextDocument document;
      LoadReport(reportRtf, document);
      return PlainText(document).toUtf8() + "\r\n";
    }
    case SummaryFormat::Pdf: {
      QTextDocument document;
      LoadReport(reportRtf, document);
      if (!lastPage.empty()) {
        AddLastPage(document, lastPage);
      }
      QBuffer bytes;
      bytes.open(QIODevice::WriteOnly);
      {
        // The last page and the trailer are written when the writer goes.
        QPdfWriter pdf(&bytes);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setTitle(QStringLiteral("Velmorix reading"));
        pdf.setCreator(QStringLiteral("Velmorix"));
        document.print(&pdf);
      }
      return bytes.data();
    }
    case SummaryFormat::Odt:
    case SummaryFormat::Html: {
      QTextDocument document;
      LoadReport(reportRtf, document);
      if (format == SummaryFormat::Html) {
        // The exporter writes the title as it is given, so a name's "<" or "&" is escaped
        // here.
        document.setMetaInformation(QTextDocument::DocumentTitle,
                                    Heading(document).toHtmlEscaped());
      }
      QBuffer bytes;
      QTextDocumentWriter writer(&bytes, format == SummaryFormat::Odt ? "odf" : "html");
      if (!writer.write(&document)) {
        return std::nullopt;
      }
      return bytes.data();
    }
  }
  return std::nullopt;
}

// A program with no GUI application of its own (the command line) has one while it writes.
// It is always offscreen, whatever QT_QPA_PLATFORM or QT_QPA_PLATFORMTHEME say: a script
// run over ssh or from cron may name a display that is not there, and laying out text never
// needs one. The toolkit's own notes ("XDG_RUNTIME_DIR not set") are not the program's to
// print; only a fatal one still goes out, before the toolkit ends the program.
class WritingApplication {
 public:
  WritingApplication() : application_(argc_, argv_) {}

 private:
  static inline QtMessageHandler toolkitHandler_ = nullptr;
  static void KeepQuiet(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg && toolkitHandler_) {
      toolkitHandler_(type, context, message);
    }
  }
  // Kept until the application is gone, whose end may have notes of its own.
  struct Quiet {
    Quiet() { toolkitHandler_ = qInstallMessageHandler(KeepQuiet); }
    ~Quiet() { qInstallMessageHandler(toolkitHandler_); }
    Quiet(const Quiet&) = delete;
    Quiet& operator=(const Quiet&) = delete;
  } quiet_;
  // The options win over the environment. The application takes them out of the list, so
  // each application gets a fresh one.
  char program_[9] = "velmorix";
  char platformOption_[10] = "-platform";
  char themeOption_[15] = "-platformtheme";
  char offscreen_[10] = "offscreen";
  int argc_ = 5;
  char* argv_[6] = {program_, platformOption_, offscreen_, themeOption_, offscreen_, nullptr};
  QGuiApplication application_;
};

std::string SystemReason(int error) {
  return std::strerror(error);
}

// SIGPIPE is held back in this thread while a pipe is written: a reader that leaves is a
// write error (EPIPE) the person is told of, not the end of the program or of the window.
class PipeSignalHeld {
 public:
  PipeSignalHeld() {
    sigemptyset(&pipe_);
    sigaddset(&pipe_, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe_, &before_);
    sigset_t pending;
    sigpending(&pending);
    pendingBefore_ = sigismember(&pending, SIGPIPE) == 1;
  }
  ~PipeSignalHeld() {
    if (raised_ && !pendingBefore_) {
      const timespec noWait{};
      sigtimedwait(&pipe_, nullptr, &noWait);
    }
    pthread_sigmask(SIG_SETMASK, &before_, nullptr);
  }
  PipeSignalHeld(const PipeSignalHeld&) = delete;
  PipeSignalHeld& operator=(const PipeSignalHeld&) = delete;
  // The write that failed with EPIPE raised the signal, which is taken back.
  void Raised() { raised_ = true; }

 private:
  sigset_t pipe_{};
  sigset_t before_{};
  bool pendingBefore_ = false;
  bool raised_ = false;
};

// A pipe or a device is written where it is: replacing it with a regular file would leave
// its reader waiting and, for a device, take the device away.
std::optional<std::string> WriteInPlace(const std::string& path, const QByteArray& bytes,
                                        bool isPipe, UnreadPipe unreadPipe) {
  const bool refuseUnread = isPipe && unreadPipe == UnreadPipe::Refuse;
  // Opening a pipe without O_NONBLOCK waits for a reader; with it, finds there is none.
  const int flags = O_WRONLY | O_NOCTTY | O_CLOEXEC | (refuseUnread ? O_NONBLOCK : 0);
  int fd = -1;
  do {
    fd = open(path.c_str(), flags);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    return refuseUnread && errno == ENXIO ? "No program is reading the pipe" : SystemReason(errno);
  }
  std::optional<std::string> reason;
  struct stat opened {};
  if (fstat(fd, &opened) != 0) {
    reason = SystemReason(errno);
  } else if (!S_ISFIFO(opened.st_mode) && !S_ISCHR(opened.st_mode)) {
    // Opened without O_TRUNC, a regular file put there meanwhile is left as it was.
    reason = "It was replaced by another file while it was opened";
  } else if (refuseUnread && fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    reason = SystemReason(errno);
  }
  if (!reason) {
    PipeSignalHeld held;
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
      const ssize_t written = write(fd, data, static_cast<std::size_t>(left));
      if (written < 0 && errno == EINTR) {
        continue;
      }
      if (written <= 0) {
        const int error = written < 0 ? errno : EIO;
        if (error == EPIPE) {
          held.Raised();
        }
        reason = SystemReason(error);
        break;
      }
      data += written;
      left -= written;
    }
  }
  if (close(fd) != 0 && !reason && errno != EINTR) {
    reason = SystemReason(errno);
  }
  return reason;
}

// A regular file is replaced whole or not at all; the save file follows links to the file
// they lead to and keeps its permissions.
std::optional<std::string> ReplaceWhole(const std::string& path, const QByteArray& bytes) {
  QSaveFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::WriteOnly)) {
    return file.errorString().toStdString();
  }
  if (file.write(bytes) != bytes.size() || !file.commit()) {
    const std::string reason = file.errorString().toStdString();
    file.cancelWriting();
    return reason.empty() ? SystemReason(EIO) : reason;
  }
  return std::nullopt;
}

std::optional<std::string> WriteBytes(const std::string& path, const QByteArray& bytes,
                                      UnreadPipe unreadPipe) {
  struct stat target {};
  if (stat(path.c_str(), &target) != 0) {
    // Not there yet, or a link to a name not there yet: made whole.
    return errno == ENOENT ? ReplaceWhole(path, bytes) : SystemReason(errno);
  }
  const mode_t kind = target.st_mode & S_IFMT;
  switch (kind) {
    case S_IFREG:
      // Said here in the system's words: the save file's own refusal names the file again.
      if (faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) {
        return SystemReason(errno);
      }
      return ReplaceWhole(path, bytes);
    case S_IFIFO:
    case S_IFCHR:
      return WriteInPlace(path, bytes, kind == S_IFIFO, unreadPipe);
    case S_IFDIR:
      return SystemReason(EISDIR);
    case S_IFSOCK:
      return "Is a socket, which cannot be opened as a file";
    default:
      // A disk written over with a report would lose what it holds.
      return "Is a block device, which is not written over";
  }
}

}  // namespace

std::string DocumentFolderOf(const std::filesystem::path& programFolder,
                             const std::string& builtIn) {
  if (programFolder.empty()) {
    return builtIn;
  }
  for (const std::filesystem::path& folder :
       {programFolder, (programFolder / "../share/velmorix").lexically_normal()}) {
    std::error_code error;
    if (std::filesystem::exists(folder / "ARIES.rtf", error)) {
      return folder.string();
    }
  }
  return builtIn;
}

std::string DocumentFolderOf(const std::filesystem::path& programFolder) {
  return DocumentFolderOf(programFolder, VELMORIX_INSTALLED_DATA_DIR);
}

std::optional<std::string> FolderDocumentLoader::PlainText(const std::string& fileName) {
  QFile file(QString::fromStdString(folder_ + "/" + fileName));
  if (!file.open(QIODevice::ReadOnly)) {
    return std::nullopt;
  }
  const QByteArray rtf = file.readAll();
  QTextDocument document;
  ReadRtf(std::string_view(rtf.constData(), static_cast<std::size_t>(rtf.size())), document);
  return richtext::PlainText(document).toStdString();
}

std::optional<SummaryFormat> SummaryFormatOf(std::string_view fileName) {
  for (const Extension& e : kExtensions) {
    if (EndsWithIgnoringCase(fileName, e.text)) {
      return e.format;
    }
  }
  return std::nullopt;
}

std::vector<std::string_view> ExtensionsOf(SummaryFormat format) {
  std::vector<std::string_view> extensions;
  for (const Extension& e : kExtensions) {
    if (e.format == format) {
      extensions.push_back(e.text);
    }
  }
  return extensions;
}

std::string RtfDocument(std::string_view reportRtf) {
  std::string document =
      "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Tahoma;}}"
      "\\viewkind4\\uc1\\pard\\f0\\fs18 ";
  document += reportRtf;
  document += "\\par\r\n}\r\n";
  return document;
}

std::optional<std::string> WriteMadeFile(const std::string& path,
                                         const std::function<std::optional<QByteArray>()>& make,
                                         std::string_view unmade, UnreadPipe unreadPipe) {
  // Laying text out and drawing need a GUI application.
  std::optional<WritingApplication> application;
  if (!QCoreApplication::instance()) {
    application.emplace();
  }
  const std::optional<QByteArray> bytes = make();
  if (!bytes) {
    return std::string(unmade);
  }
  return WriteBytes(path, *bytes, unreadPipe);
}

std::optional<std::string> WriteSummaryFile(std::string_view reportRtf, const std::string& path,
                                            SummaryFormat format, UnreadPipe unreadPipe,
                                            std::string_view lastPage) {
  return WriteMadeFile(
      path, [&] { return Content(reportRtf, format, lastPage); },
      "The report could not be made into this type of file", unreadPipe);
}

}  // namespace velmorix::richtext
