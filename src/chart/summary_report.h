// The summary report of a reading as one RTF text, built from the reading and the plain
// text of its documents.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmorix::chart {

// The program's home page, named in the report's footer.
inline constexpr std::string_view kHomePage = "https://www.velmorix.app";

// What the report shows, as the main window holds it when "Summary" is pressed.
struct SummaryInputs {
  std::string name;  // as typed, not trimmed
  int birthDay = 0;
  int birthMonth = 0;
  std::string primaryModalityText;
  std::string primaryElementText;
  int decanIndex = 1;
  std::string ascendant;  // the sign in capitals, empty without an ascendant
  std::string birthRoot, birthCompound;
  std::string lifePathRoot, lifePathCompound;
  std::string nameRoot, nameCompound;  // a compound is empty when there is none
  int arcanaIndex = 0;
};

// A name of spaces only is no name: the name numbers and the summary need one.
bool NameIsBlank(std::string_view name);

// Gives the plain text of a document of the document folder (UTF-8, paragraphs separated
// by CR LF), or nothing when it cannot be read.
class DocumentLoader {
 public:
  virtual ~DocumentLoader() = default;
  virtual std::optional<std::string> PlainText(const std::string& fileName) = 0;
};

struct SummaryReport {
  std::string rtf;
  std::vector<std::string> failedLoads;  // file names, in the order they were asked for
};

// Every line of the report ends with " \line", so the report is one paragraph of lines in
// the viewer's default font. Typed and read texts are escaped, so they show as they are; a
// section whose document cannot be read keeps its heading and an empty body.
SummaryReport BuildSummaryReport(const SummaryInputs& inputs, DocumentLoader& loader);

}  // namespace velmorix::chart
