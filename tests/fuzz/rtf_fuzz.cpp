// Feeds arbitrary bytes to the RTF reader, then takes the plain text of what it built: any
// input must give a well-formed document, and reading it again must give the same one.
#include <QGuiApplication>
#include <QTextDocument>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "richtext/rtf_reader.h"

namespace {

void Check(bool condition) {
  if (!condition) {
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Qt takes its own arguments out of argv, so it gets a copy rather than the fuzzer's flags.
  static int argc = 1;
  static char name[] = "velmorix_rtf_fuzz";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication application(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  const std::string_view rtf(reinterpret_cast<const char*>(bytes), size);
  QTextDocument document;
  velmorix::richtext::ReadRtf(rtf, document);
  const QString text = velmorix::richtext::PlainText(document);
  // At most one UTF-16 unit a byte, but a line break of plain text becomes CR LF.
  Check(text.size() <= 2 * static_cast<qsizetype>(size));
  Check(text.isValidUtf16());
  // Reading again replaces the content instead of adding to it.
  velmorix::richtext::ReadRtf(rtf, document);
  Check(velmorix::richtext::PlainText(document) == text);
  return 0;
}
