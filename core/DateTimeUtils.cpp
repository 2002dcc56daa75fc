/*
 * Writes dates as at-sign text, reads them back and measures the time since one, and formats
 * durations for display. The three duration getters share one path: the text is parsed, its date
 * is subtracted from the device's current local clock, and the span is converted to their unit.
 * Text that can't be read travels as an empty optional until the getters turn it into 0.
 */
#include "core/DateTimeUtils.h"

#include <fmt/format.h>

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/store/PlayerPrefs.h"

namespace {

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

std::vector<std::string_view> Split(std::string_view text, char at) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(at, start);
    // Neighbouring separators give an empty part and an empty text gives one empty part, so
    // positions are kept and ParseInt refuses the gap.
    parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

// A decimal int with an optional sign; surrounding spaces are allowed, as the old texts had them.
std::optional<int> ParseInt(std::string_view text) {
  text = Trimmed(text);
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    // Without this check "+-5" would pass as -5, because from_chars takes a minus itself.
    if (text.empty() || text.front() == '-' || text.front() == '+') return std::nullopt;
  }
  if (text.empty()) return std::nullopt;
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc{} || ptr != end) return std::nullopt;
  return value;
}

}  // namespace

void DateTimeUtils::PutDateTime(const DateTime& dateInput, std::string_view key) {
  engine::PlayerPrefs::SetString(key, ToAtSignText(dateInput));
  engine::PlayerPrefs::Save();
}

std::string DateTimeUtils::ToAtSignText(const DateTime& date) {
  // Four year digits: the reader wants one part longer than a digit, which years 1 to 9 lack.
  return fmt::format("{:04}@{}@{}@{}@{}@{}", date.Year(), date.Month(), date.Day(), date.Hour(), date.Minute(),
                     date.Second());
}

std::optional<DateTime> DateTimeUtils::ParseAtSignText(std::string_view value) {
  if (Trimmed(value).size() <= 3) return std::nullopt;
  const std::vector<std::string_view> parts = Split(value, '@');
  bool anyLong = false;
  for (std::string_view p : parts) anyLong = anyLong || p.size() > 1;
  // At least six parts are needed; those after the sixth are ignored. A text made up solely of
  // one-character parts, such as "1@2@3@4@5@6", is refused.
  if (!anyLong || parts.size() < 6) return std::nullopt;
  std::array<int, 6> fields{};
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const std::optional<int> n = ParseInt(parts[i]);
    if (!n) return std::nullopt;
    fields[i] = *n;
  }
  // FromFields has the final say on ranges, so month 13 or 30 February also ends as no date.
  return DateTime::FromFields(fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]);
}

std::optional<TimeSpan> DateTimeUtils::Elapsed(std::string_view value) {
  const std::optional<DateTime> date = ParseAtSignText(value);
  if (!date) return std::nullopt;
  // Both sides are local clock readings and no zone conversion takes place. A date later than now
  // gives a negative span, which the getters pass on.
  return DateTime::Now() - *date;
}

float DateTimeUtils::GetDurationMinute(std::string_view value) const {
  const std::optional<TimeSpan> span = Elapsed(value);
  return span ? static_cast<float>(span->TotalMinutes()) : 0.0f;
}

float DateTimeUtils::GetDurationHours(std::string_view value) {
  const std::optional<TimeSpan> span = Elapsed(value);
  return span ? static_cast<float>(span->TotalHours()) : 0.0f;
}

float DateTimeUtils::GetDurationDays(std::string_view value) {
  const std::optional<TimeSpan> span = Elapsed(value);
  return span ? static_cast<float>(span->TotalDays()) : 0.0f;
}

std::string DateTimeUtils::GetStringDateTime(float duration) {
  // Minutes to whole milliseconds, rounded half away from zero; what no span can hold reads as 0.
  const double millis = static_cast<double>(duration) * 60000.0;
  constexpr double kLimit = 9.2e14;  // milliseconds that still fit in ticks
  // The finite and limit tests come before the cast, which is undefined for a double that the
  // integer can't hold. The limit also protects the multiplication below: 9.2e14 * 10000 = 9.2e18
  // still fits in 64 bits.
  const std::int64_t ms = std::isfinite(millis) && std::fabs(millis) < kLimit
                              ? static_cast<std::int64_t>(millis + (millis >= 0 ? 0.5 : -0.5))
                              : 0;
  const TimeSpan span{ms * TimeSpan::TicksPerMillisecond};
  std::string text;
  // Hours appear only when there are no whole days: 1565.5 minutes, or 1 day, 2 hours, 5 minutes
  // and 30 seconds, reads "1d 5m 30s".
  if (span.Days() > 0) {
    text += fmt::format("{}d ", span.Days());
  } else if (span.Hours() > 0) {
    text += fmt::format("{}h ", span.Hours());
  }
  if (span.Minutes() != 0) text += fmt::format("{}m ", span.Minutes());
  // Seconds are written even when zero, so the text is never empty.
  text += fmt::format("{}s", span.Seconds());
  return text;
}

void DateTimeUtils::AddTime(std::string_view /*fieldKey*/, int /*addedTime*/) {}

std::string DateTimeUtils::GetPutDateTime(std::string_view /*key*/) { return ""; }
