#pragma once
// The at-sign date text and the time elapsed since one. The text holds the six fields of a date on
// the device's local clock, without leading zeros and without a zone, joined by "@": 5 March 2026,
// 09:07:03 is "2026@3@5@9@7@3". Reading builds a date with the same clock fields and compares it
// with the device's clock of the moment.
#include <optional>
#include <string>
#include <string_view>

#include "core/DateTime.h"
#include "platform/engine/Component.h"

class DateTimeUtils final : public engine::Component {
 public:
  // Stores the at-sign text of `dateInput` under `key` and commits the store at once.
  static void PutDateTime(const DateTime& dateInput, std::string_view key);

  // Elapsed time from the date of an at-sign text (the stored text, not its key) to now, with
  // fractions; 0 for a text that is short, malformed or no date.
  float GetDurationMinute(std::string_view value) const;
  static float GetDurationHours(std::string_view value);
  static float GetDurationDays(std::string_view value);

  // A duration given in minutes as "1d 5m 30s", "1h 5m 0s" or "30s".
  static std::string GetStringDateTime(float duration);

  // Kept for callers of the old interface: the first changes nothing, the second answers "".
  static void AddTime(std::string_view fieldKey, int addedTime);
  static std::string GetPutDateTime(std::string_view key);

  // The text form and its reading; no date for what the elapsed-time reads answer 0 to.
  static std::string ToAtSignText(const DateTime& date);
  static std::optional<DateTime> ParseAtSignText(std::string_view value);

 private:
  // Now minus the text's date; none when the text holds no date.
  static std::optional<TimeSpan> Elapsed(std::string_view value);
};
