#include "cli/sky_option.h"

#include "astronomy/date_time.h"
#include "cli/reading.h"

namespace velmorix::cli {

std::optional<sky::SkyRequest> SkyRequestOf(const Options& options, const chart::ChartResult& r,
                                            const BirthPlace* place) {
  if (!r.InputsValid) {
    return std::nullopt;
  }
  sky::SkyRequest request;
  request.latitudeDegrees = options.details.Latitude;
  request.longitudeDegrees = options.longitude;
  if (!request.longitudeDegrees && place) {
    request.longitudeDegrees = place->place.longitudeDegrees;
  }
  request.houses = options.houses;
  if (const std::optional<chart::BirthMoment> moment = MomentOfBirth(options.details, place)) {
    const astronomy::CalendarFields t = moment->gmt.Fields();
    request.time = {t.year, t.month, t.day, t.hour, t.minute, t.second};
  } else {
    // No time, or none the reading accepts: the day of birth on the clocks there.
    request.timeKnown = false;
    request.time = {r.BirthYear, r.BirthMonth, r.BirthDay, 12, 0, 0};
    request.dayOffsetMinutes = place && place->zoneFromPlace && place->setting
                                   ? place->setting->utcOffsetMinutes
                                   : options.details.ZoneOffset * 60;
  }
  return request;
}

SkyReading TrueSkyOf(const Options& options, const chart::ChartResult& r, const BirthPlace* place) {
  SkyReading reading{SkyRequestOf(options, r, place),
                     sky::SkyError{"the true sky needs a valid date of birth"}};
  if (reading.request) {
    reading.result = sky::TrueSky(*reading.request);
  }
  return reading;
}

}  // namespace velmorix::cli
