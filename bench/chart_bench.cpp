// The birth chart: drawing the wheel at 1000 pixels (goal under 5 ms), and opening its window
// on a reading just calculated, the true sky worked out and the window laid out and painted
// (goal under 50 ms).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "chart/calculate_chart.h"
#include "ui/platform/file_chooser.h"
#include "ui/platform/message_boxes.h"
#include "ui/platform/printing.h"
#include "ui/sky/frmBirthChart.h"
#include "wheel/wheel_file.h"
#include "wheel/wheel_svg.h"

namespace {

using namespace velmorix;

// London, 1 January 2000 at noon: every body, twelve houses and 22 aspects.
ui::ChartInputs London() {
  ui::ChartInputs inputs;
  inputs.name = QStringLiteral("Ann Lee");
  const chart::BirthDetails details{.Name = "Ann Lee",
                                    .DayText = "1",
                                    .MonthIndex = 1,
                                    .YearText = "2000",
                                    .TimeText = "12:00",
                                    .Latitude = 51.50853};
  const chart::CalculationOutcome outcome = chart::CalculateChart(details, inputs.reading);
  inputs.ascendant = outcome.ascendant;
  sky::SkyRequest request;
  request.time = {2000, 1, 1, 12, 0, 0};
  request.latitudeDegrees = 51.50853;
  request.longitudeDegrees = -0.12574;
  inputs.sky = request;
  return inputs;
}

void BM_DrawWheel(benchmark::State& state) {
  const ui::DrawnChart drawn = ui::DrawChart(London(), {});
  QImage image(1000, 1000, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    const QByteArray svg = QByteArray::fromStdString(wheel::WheelSvg(drawn.wheel, 1000));
    QPainter painter(&image);
    wheel::DrawWheel(painter, QRectF(0, 0, 1000, 1000), svg);
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
  }
}

class NoPrinting : public ui::Printing {
 public:
  bool ChoosePrinter(QWidget*, QPrinter&, bool) override { return false; }
  void Preview(QWidget*, QPrinter&, const std::function<void(QPrinter*)>&) override {}
};

void BM_OpenChartWindow(benchmark::State& state) {
  const ui::ChartInputs inputs = London();
  class : public ui::MessageBoxes {
   public:
    void Show(QWidget*, const QString&, Icon, const QString&) override {}
  } messages;
  NoPrinting printing;
  class : public ui::FileChooser {
   public:
    std::optional<Choice> ChooseSaveFile(QWidget*, const QString&, const QString&,
                                         const QStringList&) override {
      return std::nullopt;
    }
  } files;
  for (auto _ : state) {
    ui::frmBirthChart window(messages, printing, files, {}, nullptr);
    window.ShowReading(inputs);
    // Laid out and painted once, as it first appears.
    const QPixmap shown = window.grab();
    benchmark::DoNotOptimize(shown.cacheKey());
  }
}

BENCHMARK(BM_DrawWheel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenChartWindow)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
