#include "places/zone_offset.h"

#include <QDateTime>
#include <QTimeZone>

namespace velmorix::places {

std::optional<int> UtcOffsetMinutes(const std::string& timeZone, int year, int month, int day,
                                    int hour, int minute) {
  const QTimeZone zone(QByteArray::fromStdString(timeZone));
  const QDate date(year, month, day);
  const QTime time(hour, minute);
  if (!zone.isValid() || !date.isValid() || !time.isValid()) {
    return std::nullopt;
  }
  const QDateTime local(date, time, zone);
  if (!local.isValid()) {
    return std::nullopt;
  }
  return local.offsetFromUtc() / 60;
}

}  // namespace velmorix::places
