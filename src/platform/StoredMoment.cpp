#include "platform/StoredMoment.h"

#include <charconv>

namespace engine {

namespace {

constexpr uint64_t kLocalMark = 0x8000000000000000ull;
constexpr int64_t kTicksCeiling = int64_t{1} << 62;
constexpr int64_t kTicksMask = kTicksCeiling - 1;

// The UTC count a stored value holds, with the wrap of negative counts undone.
// The established reader takes anything within a day of the ceiling as wrapped.
int64_t UtcTicksOf(int64_t binary) {
  const int64_t count = binary & kTicksMask;
  return count > kTicksCeiling - TimeSpan::kTicksPerDay ? count - kTicksCeiling : count;
}

}  // namespace

int64_t StoredMoment::ToBinary(DateTime local, TimeSpan utcOffset) {
  // Not DateTime::ToUtc, which clamps at 0001-01-01: the format wants the true,
  // possibly negative, count.
  int64_t count = local.Ticks();
  if (local.kind() == DateTime::Kind::Local) {
    count = (TimeSpan::FromTicks(count) - utcOffset).Ticks();
  }
  if (count < 0) count += kTicksCeiling;
  return static_cast<int64_t>(static_cast<uint64_t>(count & kTicksMask) | kLocalMark);
}

DateTime StoredMoment::FromBinary(int64_t binary, TimeSpan utcOffset) {
  const TimeSpan local = TimeSpan::FromTicks(UtcTicksOf(binary)) + utcOffset;
  return DateTime::FromTicks(local.Ticks(), DateTime::Kind::Local);
}

std::string StoredMoment::Write(DateTime local, const WallClock& clock) {
  return std::to_string(ToBinary(local, clock.UtcOffset()));
}

std::optional<DateTime> StoredMoment::Read(std::string_view text, const WallClock& clock) {
  int64_t binary = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, binary);
  if (error != std::errc() || stop != end) return std::nullopt;
  if ((static_cast<uint64_t>(binary) & kLocalMark) == 0) return std::nullopt;
  // Past the calendar's end by more than any zone offset, yet short of the
  // wrapped region: nothing ToBinary writes lands here.
  const int64_t utc = UtcTicksOf(binary);
  if (utc > DateTime::kMaxTicks + TimeSpan::kTicksPerDay) return std::nullopt;
  return FromBinary(binary, clock.UtcOffset());
}

}  // namespace engine
