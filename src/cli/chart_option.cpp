#include "cli/chart_option.h"

#include "wheel/wheel_file.h"

namespace velmorix::cli {

std::variant<wheel::Wheel, std::string> WheelOf(const ChartRequest& request, const Options& options,
                                                const Reading& reading) {
  if (!reading.result.InputsValid) {
    return std::string("the chart needs a valid date of birth");
  }
  if (request.sky == wheel::WheelSky::Model) {
    return wheel::WheelOfModel(reading.result, reading.outcome.ascendant);
  }
  const SkyReading sky =
      reading.sky ? *reading.sky
                  : TrueSkyOf(options, reading.result, reading.place ? &*reading.place : nullptr);
  if (const auto* error = std::get_if<sky::SkyError>(&sky.result)) {
    return error->text;
  }
  return wheel::WheelOfSky(std::get<sky::SkyChart>(sky.result), *sky.request);
}

std::string WriteChart(const ChartRequest& request, const Options& options,
                       const Reading& reading) {
  const auto made = WheelOf(request, options, reading);
  if (const auto* reason = std::get_if<std::string>(&made)) {
    return "no chart written: " + *reason;
  }
  if (const auto error =
          wheel::WriteWheelPicture(std::get<wheel::Wheel>(made), request.path, request.format,
                                   request.size, richtext::UnreadPipe::Wait)) {
    return "The file \"" + request.path + "\" could not be written: " + *error;
  }
  return {};
}

}  // namespace velmorix::cli
