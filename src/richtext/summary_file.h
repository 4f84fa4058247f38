// The summary report kept as a file: PDF, OpenDocument text, HTML, a whole RTF document or
// plain text. The report itself is an RTF fragment (one group, no header), as the summary
// window shows it.
#pragma once

#include <QByteArray>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chart/summary_report.h"

namespace velmorix::richtext {

// Reads a document of a document folder (RTF) into the plain text the report quotes.
class FolderDocumentLoader : public chart::DocumentLoader {
 public:
  explicit FolderDocumentLoader(std::string folder) : folder_(std::move(folder)) {}
  std::optional<std::string> PlainText(const std::string& fileName) override;

 private:
  std::string folder_;
};

// The first folder that holds the documents of: the program's own folder (the build tree),
// <program folder>/../share/velmorix (an install under any prefix, or an unpacked
// package), and the data folder built in (`builtIn`). The last when none does, or when the
// program's folder is not known (empty).
std::string DocumentFolderOf(const std::filesystem::path& programFolder,
                             const std::string& builtIn);
// The same with this build's data folder, <prefix>/share/velmorix.
std::string DocumentFolderOf(const std::filesystem::path& programFolder);

enum class SummaryFormat { Pdf, Odt, Html, Rtf, Text };

// The format a file name's extension asks for (.pdf, .odt, .html or .htm, .rtf, .txt, in
// any letter case); nothing for another extension.
std::optional<SummaryFormat> SummaryFormatOf(std::string_view fileName);
// The extensions of a format's files, with their dot, the one they are given first: ".html",
// ".htm".
std::vector<std::string_view> ExtensionsOf(SummaryFormat format);

// A whole RTF document around the report: the header (character set, the Tahoma font the
// report is shown in, 9 points) that word processors need to open it.
std::string RtfDocument(std::string_view reportRtf);

// What the writer does with a named pipe that no program has open for reading.
enum class UnreadPipe {
  Wait,    // waits for a reader, as any program that writes to a pipe does
  Refuse,  // gives up at once: a window that waited would freeze
};

// Writes the report to the file. A regular file, or a name not there yet, is written whole
// or not at all: beside it under another name, renamed over it only when complete; through
// symbolic links the file they lead to is replaced and the links stay. A named pipe or a
// character device (a terminal, /dev/null), directly or through links, is written where it
// is and stays what it is; a folder, a socket and a block device are not written. PDF,
// OpenDocument and HTML lay the report out with the toolkit's text engine, in Tahoma 9
// points; a program without a GUI application gets an offscreen one while it writes,
// whatever display its environment names, and the toolkit's own notes stay off its standard
// error. Returns nothing when the file was written, or the reason it was not, in the
// system's words ("No space left on device").
// A PDF gains `lastPage`, an SVG picture (the birth chart's wheel), on a page of its own
// after the report; the other formats are the report alone.
std::optional<std::string> WriteSummaryFile(std::string_view reportRtf, const std::string& path,
                                            SummaryFormat format, UnreadPipe unreadPipe,
                                            std::string_view lastPage = {});

// Makes a file's bytes and writes them as WriteSummaryFile writes the report: `make` runs
// with a GUI application (an offscreen one when the program has none) and gives the bytes,
// or nothing when they could not be made (`unmade` is then the reason).
std::optional<std::string> WriteMadeFile(const std::string& path,
                                         const std::function<std::optional<QByteArray>()>& make,
                                         std::string_view unmade, UnreadPipe unreadPipe);

}  // namespace velmorix::richtext
