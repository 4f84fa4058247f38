// What a calculation asks the window to tell the user.
#pragma once

#include <string_view>

namespace velmorix::chart {

enum class MessageIcon { None, Exclamation };

// The input box that takes the focus with a message.
enum class FocusTarget { Unchanged, Text2, Text4, Text12 };

struct Message {
  std::string_view text;
  MessageIcon icon = MessageIcon::Exclamation;
  FocusTarget focus = FocusTarget::Unchanged;
  friend bool operator==(const Message&, const Message&) = default;
};

inline constexpr std::string_view kInvalidDay = "Please enter a valid day";
inline constexpr std::string_view kInvalidDate = "Please enter a valid date";
inline constexpr std::string_view kYearOutOfRange = "Only dates from 1900-2099 are accepted";
inline constexpr std::string_view kUse24Hour =
    "Please use 24-hour format (i.e. 13:15), not AM/PM format...";
inline constexpr std::string_view kInvalidTime = "Please enter a valid time";

}  // namespace velmorix::chart
