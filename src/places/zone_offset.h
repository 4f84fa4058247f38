// The offset of a time zone from GMT at a local date and clock time, from the system's
// time-zone database, summer time included.
#pragma once

#include <optional>
#include <string>

namespace velmorix::places {

// Minutes east of GMT in the IANA zone at that local time; nothing when the zone is
// unknown or the date is not a date. A clock time that summer time skips is read as the
// zone's rules move it.
std::optional<int> UtcOffsetMinutes(const std::string& timeZone, int year, int month, int day,
                                    int hour, int minute);

}  // namespace velmorix::places
