#include "persistence/SaveMoment.h"

#include <cstdio>

namespace game {
namespace {

constexpr int64_t kTicksPerMillisecond = 10'000;
constexpr int64_t kTicksPerSecond = 10'000'000;

}  // namespace

std::string SaveMoment::Format(engine::DateTime local) {
  const int millis = static_cast<int>((local.Ticks() % kTicksPerSecond) / kTicksPerMillisecond);
  char fraction[8];
  std::snprintf(fraction, sizeof fraction, ".%03d", millis);
  return local.ToIso() + fraction;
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
