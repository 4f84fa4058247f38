#include "chart/summary_report.h"

#include <cstddef>

#include "chart/interpretations.h"
#include "richtext/rtf_escape.h"
#include "tables/birthday_tables.h"
#include "tables/number_tables.h"
#include "text/ascii.h"

namespace velmorix::chart {

namespace {

constexpr std::string_view kCrLf = "\r\n";

// Any line break of an inserted text counts as one CR LF.
std::string WithCrLf(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      out += kCrLf;
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
        ++i;
      }
    } else {
      out += text[i];
    }
  }
  return out;
}

class Report {
 public:
  explicit Report(DocumentLoader& loader) : loader_(loader) {}

  Report& Literal(std::string_view rtf) {
    text_ += rtf;
    return *this;
  }
  Report& Text(std::string_view utf8) {
    text_ += richtext::EscapeRtf(WithCrLf(utf8));
    return *this;
  }
  Report& Lines(int count) {
    for (int i = 0; i < count; ++i) text_ += kCrLf;
    return *this;
  }
  // The heading, then the document's text; a document that cannot be read leaves the
  // section empty.
  Report& Document(std::string_view heading, const std::string& fileName, int linesAfterHeading) {
    const std::optional<std::string> body = loader_.PlainText(fileName);
    if (!body) {
      failed_.push_back(fileName);
    }
    Literal(heading).Lines(linesAfterHeading);
    return Text(body.value_or(std::string())).Lines(1);
  }

  SummaryReport Finish() {
    // Every line break becomes a line break control word followed by CR LF.
    std::string rtf;
    rtf.reserve(text_.size() + text_.size() / 8);
    for (std::size_t i = 0; i < text_.size(); ++i) {
      if (text_.compare(i, 2, kCrLf) == 0) {
        rtf += " \\line";
        rtf += kCrLf;
        ++i;
      } else {
        rtf += text_[i];
      }
    }
    return {std::move(rtf), std::move(failed_)};
  }

 private:
  DocumentLoader& loader_;
  std::string text_;
  std::vector<std::string> failed_;
};

}  // namespace

bool NameIsBlank(std::string_view name) {
  return text::TrimBlanks(name).empty();
}

SummaryReport BuildSummaryReport(const SummaryInputs& in, DocumentLoader& loader) {
  const int d = in.birthDay;
  const int m = in.birthMonth;
  Report r(loader);
  r.Literal("{");
  r.Literal("{\\b\\fs24 Summary for ").Text(in.name).Literal(" }").Lines(1);
  r.Lines(1);
  r.Literal("{\\b\\i\\fs22 ~ Born on ").Text(tables::DayTitle(d, m)).Literal(" ~}").Lines(1);
  r.Lines(2);
  r.Literal("{\\b STRENGTHS:}")
      .Lines(1)
      .Text(text::ToUpperAscii(tables::DayStrengths(d, m)))
      .Lines(1);
  r.Lines(1);
  r.Literal("{\\b WEAKNESSES:}")
      .Lines(1)
      .Text(text::ToUpperAscii(tables::DayWeaknesses(d, m)))
      .Lines(1);
  r.Lines(1);
  r.Literal("{\\b PRIMARY MODALITY:}").Lines(1).Text(in.primaryModalityText).Lines(1);
  r.Lines(1);
  r.Literal("{\\b PRIMARY ELEMENT:}").Lines(1).Text(in.primaryElementText).Lines(1);
  r.Lines(2);
  r.Document("{\\b SUN SIGN:}",
             std::string(tables::DecanFile[static_cast<std::size_t>(in.decanIndex)]), 2);
  r.Lines(1);
  if (!in.ascendant.empty()) {
    r.Document("{\\b ASCENDANT SIGN:}", in.ascendant + ".rtf", 1);
  }
  r.Lines(1);
  // The numbers: the base's document, then the compound's when there is one.
  struct NumberSection {
    std::string_view name;
    const std::string& base;
    const std::string& compound;
  };
  for (const NumberSection& n :
       {NumberSection{"BIRTH NUMBER", in.birthRoot, in.birthCompound},
        NumberSection{"LIFE PATH NUMBER", in.lifePathRoot, in.lifePathCompound},
        NumberSection{"NAME (DESTINY) NUMBER", in.nameRoot, in.nameCompound}}) {
    r.Document("{\\b " + std::string(n.name) + " - BASE:}", n.base + ".rtf", 1);
    r.Lines(1);
    if (!n.compound.empty()) {
      r.Document("{\\b " + std::string(n.name) + " - COMPOUND:}", n.compound + ".rtf", 1).Lines(1);
    }
    r.Lines(1);
  }
  r.Literal("{\\b MAJOR ARCANA - ")
      .Text(tables::ArcanaName[static_cast<std::size_t>(in.arcanaIndex)])
      .Literal(":}")
      .Lines(1);
  r.Text(tables::ArcanaMeaning(in.arcanaIndex)).Lines(1);
  r.Lines(2);
  r.Literal("{\\i\\fs17 Procuced by Velmorix - ").Literal(kHomePage).Literal("}").Lines(1);
  r.Lines(1);
  r.Literal("}");
  return r.Finish();
}

}  // namespace velmorix::chart
