/*
 * Turns a local time and its zone offset into fixed-width text and back, and derives the forms
 * used for comparing, showing and naming files. Parse cuts the text after the local part and has
 * each half checked by its own helper; UtcTicks and ForPlayer go through Parse, so both accept the
 * same texts. Writing and reading rely on the same character positions, so a change of layout must
 * be made on both sides.
 */
#include "persistence/SaveMoment.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace game {
namespace {

using engine::TimeSpan;

constexpr int64_t kTicksPerMillisecond = 10'000;
constexpr std::size_t kLocalLength = 23;  // "YYYY-MM-DDTHH:MM:SS.mmm"
constexpr std::size_t kOffsetLength = 6;  // "+HH:MM"
constexpr int kMostOffsetMinutes = 23 * 60 + 59;

// `value` as `count` digits ending before `end`, with leading zeros.
void PutDigits(char* end, int count, int value) {
  // Fills from the right and drops digits beyond `count`: 45 in three places gives "045".
  for (; count > 0; --count, value /= 10) *--end = static_cast<char>('0' + value % 10);
}

// Takes bare digits only, no sign or space. An empty text would give 0, so callers check the
// length first.
std::optional<int> Digits(std::string_view text) {
  int value = 0;
  for (const char digit : text) {
    if (digit < '0' || digit > '9') return std::nullopt;
    value = value * 10 + (digit - '0');
  }
  return value;
}

std::optional<engine::DateTime> ParseLocal(std::string_view text) {
  // The length is tested first, which makes reading index 19 valid.
  if (text.size() != kLocalLength || text[19] != '.') return std::nullopt;
  const auto whole = engine::DateTime::ParseIso(text.substr(0, 19), engine::DateTime::Kind::Local);
  const auto millis = Digits(text.substr(20));
  if (!whole || !millis) return std::nullopt;
  // ".045" adds 45 * 10,000 = 450,000 ticks to the whole second.
  return engine::DateTime::FromTicks(whole->Ticks() + *millis * kTicksPerMillisecond,
                                     engine::DateTime::Kind::Local);
}

std::optional<TimeSpan> ParseOffset(std::string_view text) {
  if (text.size() != kOffsetLength || (text[0] != '+' && text[0] != '-') || text[3] != ':')
    return std::nullopt;
  const auto hours = Digits(text.substr(1, 2));
  const auto minutes = Digits(text.substr(4, 2));
  if (!hours || !minutes || *minutes > 59) return std::nullopt;
  // The sign applies to hours and minutes together: "-03:30" is 210 minutes, negated.
  const int64_t ticks = (*hours * 60LL + *minutes) * TimeSpan::kTicksPerMinute;
  return TimeSpan::FromTicks(text[0] == '-' ? -ticks : ticks);
}

}  // namespace

std::string SaveMoment::Format(engine::DateTime local, TimeSpan utcOffset) {
  // Digit by digit into a template: every save takes one, and two rounds of
  // snprintf cost more than the rest of the moment's text many times over.
  std::string text = "0000-00-00T00:00:00.000+00:00";
  char* const at = text.data();
  PutDigits(at + 4, 4, local.Year());
  PutDigits(at + 7, 2, local.Month());
  PutDigits(at + 10, 2, local.Day());
  PutDigits(at + 13, 2, local.Hour());
  PutDigits(at + 16, 2, local.Minute());
  PutDigits(at + 19, 2, local.Second());
  PutDigits(at + 23, 3,
            static_cast<int>((local.Ticks() % TimeSpan::kTicksPerSecond) / kTicksPerMillisecond));
  // No zone is a day away from UTC; a wilder offset is the clock's fault and
  // is kept at the most the text can say.
  long long minutes = utcOffset.Ticks() / TimeSpan::kTicksPerMinute;
  // The sign is set before the absolute value discards it; -210 minutes becomes "-03:30". An
  // offset under one minute has already been cut to 0 and keeps the template's '+'.
  if (minutes < 0) text[23] = '-';
  minutes = std::min<long long>(std::llabs(minutes), kMostOffsetMinutes);
  PutDigits(at + 26, 2, static_cast<int>(minutes / 60));
  PutDigits(at + 29, 2, static_cast<int>(minutes % 60));
  return text;
}

std::optional<SaveMoment::Reading> SaveMoment::Parse(std::string_view text) {
  // substr shortens itself to a text below 23 characters, which ParseLocal then refuses by its
  // length.
  const auto local = ParseLocal(text.substr(0, kLocalLength));
  if (!local) return std::nullopt;
  if (text.size() == kLocalLength) return Reading{*local, std::nullopt};
  const auto offset = ParseOffset(text.substr(kLocalLength));
  if (!offset) return std::nullopt;
  return Reading{*local, offset};
}

std::optional<int64_t> SaveMoment::UtcTicks(std::string_view text, TimeSpan assumedOffset) {
  const auto reading = Parse(text);
  if (!reading) return std::nullopt;
  // Local time is ahead of UTC by the offset, so it is subtracted: 12:00 at +02:00 gives 10:00.
  return reading->local.Ticks() - reading->utcOffset.value_or(assumedOffset).Ticks();
}

std::string SaveMoment::ForPlayer(std::string_view text) {
  if (!Parse(text)) return std::string(text);
  std::string shown(text.substr(0, 19));
  shown[10] = ' ';
  return shown;
}

std::string SaveMoment::ForFileName(engine::DateTime local) {
  char name[32];
  std::snprintf(name, sizeof name, "%04d%02d%02d-%02d%02d%02d", local.Year(), local.Month(),
                local.Day(), local.Hour(), local.Minute(), local.Second());
  return name;
}

}  // namespace game
