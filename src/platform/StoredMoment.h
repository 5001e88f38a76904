#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/DateTime.h"
#include "platform/TimeSpan.h"
#include "platform/WallClock.h"

namespace engine {

// A moment kept in the preference store as the decimal text of a signed 64-bit
// integer, in the established binary date format for local times:
//   bits 0-61  the local time converted to UTC (local ticks - offset), in ticks
//              of 100 ns since 0001-01-01T00:00:00; a negative count (a moment
//              early on 0001-01-01 in a zone ahead of UTC) is wrapped by adding 2^62;
//   bit 62     0;
//   bit 63     1, the mark of a local time, so the number is always negative.
// Reading adds the offset in force when read, so a moment saved in one zone
// reads as the same instant on the local clock of another.
// Known value: 2026-01-01T12:00:00 local at +00:00 has ticks 639028656000000000
// and is stored as 639028656000000000 | 0x8000000000000000, the text
// "-8584343380854775808".
class StoredMoment {
 public:
  // `local` of kind Utc is taken as that UTC moment. `utcOffset` is expected
  // within a day either way, as every real zone is.
  static int64_t ToBinary(DateTime local, TimeSpan utcOffset);
  // A Local DateTime; a count read under an offset that pushes it off the
  // calendar is clamped to MinValue/MaxValue. The local mark is not checked.
  static DateTime FromBinary(int64_t binary, TimeSpan utcOffset);

  // The decimal text of ToBinary under the clock's current offset.
  static std::string Write(DateTime local, const WallClock& clock);
  // nullopt, without throwing, for text that is not a whole signed 64-bit
  // decimal (no spaces, no '+'), lacks the local mark, or holds a count that no
  // calendar moment under a real offset could produce. Bit 62 is ignored, as
  // the established reader does.
  static std::optional<DateTime> Read(std::string_view text, const WallClock& clock);
};

}  // namespace engine
