/*
 * Turns calendar fields into a count of 100 ns ticks and back, and moves such counts along the
 * calendar without leaving it. Going in, fields pass a range check, become a day number and then
 * ticks; coming out, ticks are divided into a day number and a remainder within the day. A moment
 * made here lies within [kMinTicks, kMaxTicks], through the clamp in FromTicks or the field check,
 * and the getters count on it: with no negative ticks, plain division rounds down as they need.
 */
#include "platform/DateTime.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace engine {

namespace {

struct Civil {
  int year;
  int month;
  int day;
};

// Days from 0001-01-01 to 1970-01-01, the epoch the civil algorithms below
// count from.
constexpr int64_t kDaysFrom0001To1970 = 719162;

// Days since 0001-01-01 of a valid civil date (H. Hinnant's days_from_civil,
// on a year that never goes below 0 here, so the eras need no negative care).
int64_t DaysFromCivil(int year, int month, int day) {
  // The year is counted from March, which puts the leap day at its end; January and February
  // belong to the year before, so year 1 gives y = 0 at the lowest.
  const int64_t y = year - (month <= 2 ? 1 : 0);
  const int64_t era = y / 400;
  const int64_t yearOfEra = y - era * 400;
  // Months run from 0 for March to 11 for February, and (153 * m + 2) / 5 is the days before month
  // m. For 1 May, m is 2 and 308 / 5 gives 61: March's 31 and April's 30.
  const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  // For 0001-01-01, dayOfEra is 306 and the sum 306 - 719468 + 719162 comes to 0.
  return era * 146097 + dayOfEra - 719468 + kDaysFrom0001To1970;
}

Civil CivilFromDays(int64_t daysSince0001) {
  const int64_t z = daysSince0001 - kDaysFrom0001To1970 + 719468;
  const int64_t era = z / 146097;
  const int64_t dayOfEra = z - era * 146097;
  // The divisions take the leap days out before dividing by 365. On an era's last day, 146096,
  // that is (146096 - 100 + 4 - 1) / 365 = 399; without the last term it would be 400, a year too
  // many.
  const int64_t yearOfEra =
      (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  // Undoes the month formula of DaysFromCivil: day 60 gives mp 1 and 30 April, day 61 gives mp 2
  // and 1 May.
  const int64_t mp = (5 * dayOfYear + 2) / 153;
  const int day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
  const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  const int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
  return {year, month, day};
}

// The name of the first field outside its range, or nullptr when all fit.
const char* InvalidCivilField(int year, int month, int day, int hour, int minute, int second) {
  if (year < 1 || year > 9999) return "year";
  if (month < 1 || month > 12) return "month";
  // The month is known to be valid here, so DaysInMonth has a real length: 29 February passes in
  // 2024 and fails in 2023.
  if (day < 1 || day > DateTime::DaysInMonth(year, month)) return "day";
  if (hour < 0 || hour > 23) return "hour";
  if (minute < 0 || minute > 59) return "minute";
  if (second < 0 || second > 59) return "second";
  return nullptr;
}

int64_t CivilTicks(int year, int month, int day, int hour, int minute, int second) {
  return DaysFromCivil(year, month, day) * TimeSpan::kTicksPerDay + hour * TimeSpan::kTicksPerHour +
         minute * TimeSpan::kTicksPerMinute + second * TimeSpan::kTicksPerSecond;
}

// Reads `count` decimal digits at `at`; nullopt if any is not a digit.
std::optional<int> Digits(std::string_view text, size_t at, size_t count) {
  int value = 0;
  // The caller must make sure that at + count stays inside text; a sign or a space fails like any
  // nondigit.
  for (size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

}  // namespace

DateTime DateTime::FromTicks(int64_t ticks, Kind kind) {
  return DateTime(std::clamp(ticks, kMinTicks, kMaxTicks), kind);
}

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second,
                             Kind kind) {
  if (const char* field = InvalidCivilField(year, month, day, hour, minute, second)) {
    char message[128];
    std::snprintf(message, sizeof message,
                  "DateTime: %s out of range in %04d-%02d-%02dT%02d:%02d:%02d", field, year, month,
                  day, hour, minute, second);
    throw std::out_of_range(message);
  }
  return DateTime(CivilTicks(year, month, day, hour, minute, second), kind);
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text, Kind kind) {
  if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
      text[16] != ':') {
    return std::nullopt;
  }
  const auto year = Digits(text, 0, 4);
  const auto month = Digits(text, 5, 2);
  const auto day = Digits(text, 8, 2);
  const auto hour = Digits(text, 11, 2);
  const auto minute = Digits(text, 14, 2);
  const auto second = Digits(text, 17, 2);
  if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
  if (InvalidCivilField(*year, *month, *day, *hour, *minute, *second)) return std::nullopt;
  return DateTime(CivilTicks(*year, *month, *day, *hour, *minute, *second), kind);
}

bool DateTime::IsLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DateTime::DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

int DateTime::Year() const {
  return CivilFromDays(ticks_ / TimeSpan::kTicksPerDay).year;
}
int DateTime::Month() const {
  return CivilFromDays(ticks_ / TimeSpan::kTicksPerDay).month;
}
int DateTime::Day() const {
  return CivilFromDays(ticks_ / TimeSpan::kTicksPerDay).day;
}
int DateTime::Hour() const {
  // Grouped from the left: the ticks within the day, then the whole hours in those.
  return static_cast<int>(ticks_ % TimeSpan::kTicksPerDay / TimeSpan::kTicksPerHour);
}
int DateTime::Minute() const {
  return static_cast<int>(ticks_ % TimeSpan::kTicksPerHour / TimeSpan::kTicksPerMinute);
}
int DateTime::Second() const {
  return static_cast<int>(ticks_ % TimeSpan::kTicksPerMinute / TimeSpan::kTicksPerSecond);
}

DateTime DateTime::AddSeconds(double seconds) const {
  return *this + TimeSpan::FromSeconds(seconds);
}

DateTime DateTime::ToLocal(TimeSpan utcOffset) const {
  if (kind_ == Kind::Local) return *this;
  // Not operator+, which would keep the old kind. 23:30 UTC at an offset of two hours reads 01:30
  // local on the next day.
  return FromTicks((TimeSpan::FromTicks(ticks_) + utcOffset).Ticks(), Kind::Local);
}

DateTime DateTime::ToUtc(TimeSpan utcOffset) const {
  if (kind_ == Kind::Utc) return *this;
  return FromTicks((TimeSpan::FromTicks(ticks_) - utcOffset).Ticks(), Kind::Utc);
}

std::string DateTime::ToIso() const {
  const Civil date = CivilFromDays(ticks_ / TimeSpan::kTicksPerDay);
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", date.year, date.month, date.day,
                Hour(), Minute(), Second());
  return text;
}

DateTime operator+(DateTime at, TimeSpan span) {
  // TimeSpan saturates, and clamping then keeps the result on the calendar.
  return DateTime::FromTicks((TimeSpan::FromTicks(at.ticks_) + span).Ticks(), at.kind_);
}

DateTime operator-(DateTime at, TimeSpan span) {
  return DateTime::FromTicks((TimeSpan::FromTicks(at.ticks_) - span).Ticks(), at.kind_);
}

TimeSpan operator-(DateTime later, DateTime earlier) {
  // Both lie in [0, kMaxTicks], so the difference cannot overflow.
  return TimeSpan::FromTicks(later.ticks_ - earlier.ticks_);
}

}  // namespace engine
