// velmorix-reading: one reading on the command line, as text or as JSON, with its summary
// report kept as a file; or many readings at once, one JSON object each.
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <streambuf>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "cli/batch.h"
#include "cli/chart_option.h"
#include "cli/document_folder.h"
#include "cli/options.h"
#include "cli/reading.h"
#include "cli/reading_json.h"
#include "cli/reading_text.h"
#include "cli/summary_option.h"
#include "places/geonames_places.h"
#include "places/place_index.h"
#include "velmorix/version.h"
#include "wheel/wheel_svg.h"

namespace {

using namespace velmorix;

constexpr std::string_view kProgram = "velmorix-reading: ";

// Standard output, written straight to its file descriptor so that a write that fails keeps
// its reason for the message. Unbuffered: everything is written in whole pieces already.
class StandardOutput final : public std::streambuf {
 public:
  int error = 0;  // errno of the first write that failed

 protected:
  std::streamsize xsputn(const char* text, std::streamsize size) override {
    std::streamsize written = 0;
    while (error == 0 && written < size) {
      const ssize_t done =
          ::write(STDOUT_FILENO, text + written, static_cast<std::size_t>(size - written));
      if (done > 0) {
        written += done;
      } else if (done == 0) {
        error = EIO;
      } else if (errno != EINTR) {
        error = errno;
      }
    }
    return written;
  }
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) {
      return traits_type::not_eof(c);
    }
    const char byte = traits_type::to_char_type(c);
    return xsputn(&byte, 1) == 1 ? c : traits_type::eof();
  }
};

// The status of a run that wrote to standard output: 1 with the reason when a write failed.
int Finished(const StandardOutput& output, int status) {
  if (output.error != 0) {
    std::cerr << kProgram << "write error: " << std::strerror(output.error) << "\n";
    return 1;
  }
  return status;
}

// The gazetteer, read when a reading first names a place.
class Gazetteer {
 public:
  const places::PlaceFinder& Get() {
    if (!index_) {
      index_.emplace(places::GeonamesPlaces());
    }
    return *index_;
  }

 private:
  std::optional<places::PlaceIndex> index_;
};

int RunBatchFile(const cli::Options& options, std::ostream& out) {
  const std::string& name = *options.batch;
  std::ifstream file;
  std::istream* in = &std::cin;
  if (name != "-") {
    std::error_code error;
    if (std::filesystem::is_directory(name, error)) {
      std::cerr << kProgram << "cannot read \"" << name << "\": it is a folder\n";
      return 1;
    }
    file.open(name, std::ios::binary);
    if (!file) {
      std::cerr << kProgram << "cannot read \"" << name << "\": " << std::strerror(errno) << "\n";
      return 1;
    }
    in = &file;
  }
  Gazetteer gazetteer;
  const bool allRead =
      cli::RunBatch(*in, out, options.batchFormat,
                    [&]() -> const places::PlaceFinder& { return gazetteer.Get(); });
  if (!out) {
    return 1;  // the write error is told by the caller
  }
  if (in->bad()) {
    std::cerr << kProgram << "reading \"" << name << "\" failed part of the way\n";
    return 1;
  }
  return allRead ? 0 : 1;
}

// Writes the summary the options ask for; false when it was not written.
bool WriteSummaryFile(const cli::Options& options, const cli::Reading& reading,
                      std::string_view argv0) {
  const auto& details = options.details;
  if (const auto reason = cli::NoSummaryReason(details, reading.result, reading.outcome)) {
    std::cerr << kProgram << "no summary written: " << *reason << "\n";
    return false;
  }
  const std::string folder = cli::DocumentFolder(argv0);
  // A PDF gains the wheel of the true sky, when there is one.
  std::string chartSvg;
  if (options.summary->format == richtext::SummaryFormat::Pdf) {
    const auto wheel = cli::WheelOf(cli::ChartRequest{}, options, reading);
    if (const auto* drawn = std::get_if<wheel::Wheel>(&wheel)) {
      chartSvg = wheel::WheelSvg(*drawn);
    }
  }
  const cli::SummaryWritten written = cli::WriteSummary(
      *options.summary, cli::SummaryInputsOf(details, reading.result, reading.outcome), folder,
      chartSvg);
  for (const std::string& document : written.unreadDocuments) {
    std::cerr << kProgram << "the document " << document << " could not be read from " << folder
              << "; its section of the summary is empty\n";
  }
  if (!written.error.empty()) {
    std::cerr << kProgram << written.error << "\n";
    return false;
  }
  return true;
}

// The whole run; the gazetteer, when a reading needs it and it cannot be loaded, ends it.
int Run(int argc, char** argv, std::ostream& out) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  const auto parsed = cli::ParseOptions(args);
  if (const auto* error = std::get_if<cli::OptionError>(&parsed)) {
    std::cerr << kProgram << error->text << " (see --help)\n";
    return 2;
  }
  auto options = std::get<cli::Options>(parsed);
  if (options.help) {
    out << cli::UsageText();
    return 0;
  }
  if (options.version) {
    out << "velmorix-reading " << kVersion << "\n";
    return 0;
  }
  if (options.batch) {
    return RunBatchFile(options, out);
  }

  Gazetteer gazetteer;
  auto made =
      cli::MakeReading(options, [&]() -> const places::PlaceFinder& { return gazetteer.Get(); });
  if (const auto* error = std::get_if<cli::OptionError>(&made)) {
    std::cerr << kProgram << error->text << "\n";
    return 2;
  }
  const cli::Reading& reading = std::get<cli::Reading>(made);
  out << (options.json ? cli::ReadingJson(options.details, reading)
                       : cli::ReadingText(options.details, reading));
  const bool printed = static_cast<bool>(out);
  const bool summaryWritten = !options.summary || WriteSummaryFile(options, reading, argv[0]);
  bool chartWritten = true;
  if (options.chart) {
    if (const std::string error = cli::WriteChart(*options.chart, options, reading);
        !error.empty()) {
      std::cerr << kProgram << error << "\n";
      chartWritten = false;
    }
  }
  return printed && summaryWritten && chartWritten ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  // Standard input unsynchronised, so that a batch can see how much of it has arrived.
  std::ios::sync_with_stdio(false);
  StandardOutput output;
  std::ostream out(&output);
  try {
    return Finished(output, Run(argc, argv, out));
  } catch (const places::GazetteerUnavailable& error) {
    std::cerr << kProgram << "the places could not be read: " << error.what() << "\n";
    return Finished(output, 1);
  }
}
