#include "richtext/summary_file.h"

#include <QBuffer>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>
#include <QTextDocumentWriter>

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

bool WriteContent(QSaveFile& file, std::string_view reportRtf, SummaryFormat format) {
  switch (format) {
    case SummaryFormat::Rtf: {
      const std::string rtf = RtfDocument(reportRtf);
      return file.write(rtf.data(), static_cast<qint64>(rtf.size())) ==
             static_cast<qint64>(rtf.size());
    }
    case SummaryFormat::Text: {
      QTextDocument document;
      LoadReport(reportRtf, document);
      const QByteArray text = PlainText(document).toUtf8() + "\r\n";
      return file.write(text) == text.size();
    }
    case SummaryFormat::Pdf: {
      QTextDocument document;
      LoadReport(reportRtf, document);
      QPdfWriter pdf(&file);
      pdf.setPageSize(QPageSize(QPageSize::A4));
      pdf.setTitle(QStringLiteral("Velmorix reading"));
      pdf.setCreator(QStringLiteral("Velmorix"));
      document.print(&pdf);
      return true;  // the writer reports nothing; the file's own errors show at commit
    }
    case SummaryFormat::Odt:
    case SummaryFormat::Html: {
      QTextDocument document;
      LoadReport(reportRtf, document);
      // The writer closes the device it is given, which the save file must not be.
      QBuffer written;
      QTextDocumentWriter writer(&written, format == SummaryFormat::Odt ? "odf" : "html");
      return writer.write(&document) && file.write(written.data()) == written.data().size();
    }
  }
  return false;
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

std::string_view ExtensionOf(SummaryFormat format) {
  for (const Extension& e : kExtensions) {
    if (e.format == format) {
      return e.text;  // the first of a format's extensions
    }
  }
  return {};
}

std::string RtfDocument(std::string_view reportRtf) {
  std::string document =
      "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Tahoma;}}"
      "\\viewkind4\\uc1\\pard\\f0\\fs18 ";
  document += reportRtf;
  document += "\\par\r\n}\r\n";
  return document;
}

std::string WriteSummaryFile(std::string_view reportRtf, const std::string& path,
                             SummaryFormat format) {
  // Laying text out needs a GUI application: a program without one (the command line) gets
  // an offscreen one while it writes.
  std::optional<QGuiApplication> application;
  static int argc = 1;
  static char name[] = "velmorix";
  static char* argv[] = {name, nullptr};
  if (!QCoreApplication::instance()) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
      qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    application.emplace(argc, argv);
  }
  QSaveFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::WriteOnly)) {
    return "The file could not be written: " + file.errorString().toStdString();
  }
  if (!WriteContent(file, reportRtf, format) || !file.commit()) {
    const std::string reason = file.errorString().toStdString();
    file.cancelWriting();
    return "The file could not be written" + (reason.empty() ? std::string(".") : ": " + reason);
  }
  return {};
}

}  // namespace velmorix::richtext
