#include "cli/summary_option.h"

#include "richtext/summary_file.h"
#include "tables/sign_tables.h"
#include "text/ascii.h"

namespace velmorix::cli {

namespace {

std::string NumberOrEmpty(long long value) {
  return value != 0 ? std::to_string(value) : std::string();
}

}  // namespace

chart::SummaryInputs SummaryInputsOf(const chart::BirthDetails& details,
                                     const chart::ChartResult& result,
                                     const chart::CalculationOutcome& outcome) {
  chart::SummaryInputs in;
  in.name = details.Name;
  in.birthDay = result.BirthDay;
  in.birthMonth = result.BirthMonth;
  in.primaryModalityText = std::string(result.PrimaryModalityText);
  in.primaryElementText = std::string(result.PrimaryElementText);
  in.decanIndex = result.DecanIndex;
  in.arcanaIndex = result.ArcanaIndex;
  // The name's boxes are filled whenever there is a name, the others only by valid details.
  if (!chart::NameIsBlank(details.Name)) {
    in.nameRoot = std::to_string(result.NameRoot);
    in.nameCompound = NumberOrEmpty(result.NameCompound);
  }
  if (result.InputsValid) {
    in.birthRoot = std::to_string(result.BirthNumber);
    in.birthCompound = NumberOrEmpty(result.BirthCompound);
    in.lifePathRoot = std::to_string(result.LifePathRoot);
    in.lifePathCompound = NumberOrEmpty(result.LifePathCompound);
    if (outcome.ascendant) {
      in.ascendant =
          text::ToUpperAscii(tables::SignName[static_cast<std::size_t>(outcome.ascendant->sign)]);
    }
  }
  return in;
}

std::optional<std::string> NoSummaryReason(const chart::BirthDetails& details,
                                           const chart::ChartResult& result,
                                           const chart::CalculationOutcome& outcome) {
  if (!result.InputsValid) {
    if (outcome.message) {
      return std::string(outcome.message->text);
    }
    return "the summary needs the day, the month and the year of birth";
  }
  if (chart::NameIsBlank(details.Name)) {
    return "the summary needs a name";
  }
  return std::nullopt;
}

SummaryWritten WriteSummary(const SummaryRequest& request, const chart::SummaryInputs& inputs,
                            const std::string& documentFolder, const std::string& chartSvg) {
  richtext::FolderDocumentLoader loader(documentFolder);
  chart::SummaryReport report = chart::BuildSummaryReport(inputs, loader);
  SummaryWritten written;
  written.unreadDocuments = std::move(report.failedLoads);
  // A pipe that no program reads yet is waited on, as a shell's redirection to it waits.
  if (const auto reason = richtext::WriteSummaryFile(report.rtf, request.path, request.format,
                                                     richtext::UnreadPipe::Wait, chartSvg)) {
    written.error = "The file \"" + request.path + "\" could not be written: " + *reason;
  }
  return written;
}

}  // namespace velmorix::cli
