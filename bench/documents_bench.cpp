// The cost of opening a document in the viewer and of building and showing a whole summary
// report (seven documents read from the document folder).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTextDocument>
#include <QTextEdit>

#include "chart/summary_report.h"
#include "richtext/rtf_reader.h"
#include "ui/main/frmSummary.h"

namespace {

const QString kDocuments = QStringLiteral(VELMORIX_DOCUMENT_DIR);

void BM_LoadDocument(benchmark::State& state) {
  QFile file(kDocuments + QStringLiteral("/ARIES.rtf"));
  file.open(QIODevice::ReadOnly);
  const QByteArray rtf = file.readAll();
  QTextEdit view;
  for (auto _ : state) {
    QFile again(kDocuments + QStringLiteral("/ARIES.rtf"));
    again.open(QIODevice::ReadOnly);
    const QByteArray bytes = again.readAll();
    velmorix::richtext::ReadRtf(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
        *view.document());
    benchmark::DoNotOptimize(view.document()->characterCount());
  }
}

void BM_BuildAndShowSummary(benchmark::State& state) {
  velmorix::chart::SummaryInputs in;
  in.name = "John Smith";
  in.birthDay = 22;
  in.birthMonth = 11;
  in.primaryModalityText = "A modality paragraph.";
  in.primaryElementText = "An element paragraph.";
  in.decanIndex = 32;
  in.ascendant = "LIBRA";
  in.birthRoot = "4";
  in.birthCompound = "22";
  in.lifePathRoot = "7";
  in.lifePathCompound = "43";
  in.nameRoot = "8";
  in.nameCompound = "17";
  velmorix::richtext::FolderDocumentLoader loader(kDocuments.toStdString());
  QTextEdit view;
  for (auto _ : state) {
    const auto report = velmorix::chart::BuildSummaryReport(in, loader);
    velmorix::richtext::ReadRtf(report.rtf, *view.document());
    benchmark::DoNotOptimize(view.document()->characterCount());
  }
}

BENCHMARK(BM_LoadDocument)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildAndShowSummary)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
