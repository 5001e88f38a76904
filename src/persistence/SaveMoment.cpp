#include "persistence/SaveMoment.h"

#include <cstdio>

namespace game {
namespace {

constexpr int64_t kTicksPerMillisecond = 10'000;
constexpr int64_t kTicksPerSecond = 10'000'000;

// `value` as `count` digits ending before `end`, with leading zeros.
void PutDigits(char* end, int count, int value) {
  for (; count > 0; --count, value /= 10) *--end = static_cast<char>('0' + value % 10);
}

}  // namespace

std::string SaveMoment::Format(engine::DateTime local) {
  // Digit by digit into a template: every save takes one, and two rounds of
  // snprintf cost more than the rest of the moment's text many times over.
  std::string text = "0000-00-00T00:00:00.000";
  char* const at = text.data();
  PutDigits(at + 4, 4, local.Year());
  PutDigits(at + 7, 2, local.Month());
  PutDigits(at + 10, 2, local.Day());
  PutDigits(at + 13, 2, local.Hour());
  PutDigits(at + 16, 2, local.Minute());
  PutDigits(at + 19, 2, local.Second());
  PutDigits(at + 23, 3, static_cast<int>((local.Ticks() % kTicksPerSecond) / kTicksPerMillisecond));
  return text;
}

std::optional<engine::DateTime> SaveMoment::Parse(std::string_view text) {
  if (text.size() != 23 || text[19] != '.') return std::nullopt;
  const auto whole = engine::DateTime::ParseIso(text.substr(0, 19), engine::DateTime::Kind::Local);
  if (!whole) return std::nullopt;
  int millis = 0;
  for (const char digit : text.substr(20)) {
    if (digit < '0' || digit > '9') return std::nullopt;
    millis = millis * 10 + (digit - '0');
  }
  return engine::DateTime::FromTicks(whole->Ticks() + millis * kTicksPerMillisecond,
                                     engine::DateTime::Kind::Local);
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
