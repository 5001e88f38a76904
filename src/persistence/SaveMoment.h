#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/DateTime.h"
#include "platform/TimeSpan.h"

namespace game {

// The moment a save was written, as the save file and the player read it.
class SaveMoment {
 public:
  // What a moment's text says: the local time and, from format version 3
  // on, the zone's offset from UTC at that time.
  struct Reading {
    engine::DateTime local;
    std::optional<engine::TimeSpan> utcOffset;  // none in a text of the older form
  };

  // "YYYY-MM-DDTHH:MM:SS.mmm+HH:MM": a local time, milliseconds truncated,
  // with its offset from UTC in whole minutes (local = UTC + offset). The
  // offset makes the moment one point in real time, whatever zone or clock
  // setting the device has when it is read.
  static std::string Format(engine::DateTime local, engine::TimeSpan utcOffset);
  // A Format text, or one of the older form without the offset
  // ("YYYY-MM-DDTHH:MM:SS.mmm"); nullopt for any other text.
  static std::optional<Reading> Parse(std::string_view text);
  // The moment of a text in UTC ticks, by which moments compare in real
  // time; a text without an offset is taken as read with `assumedOffset`,
  // the zone of now being the best guess there is. Nullopt for a text Parse
  // refuses.
  static std::optional<int64_t> UtcTicks(std::string_view text, engine::TimeSpan assumedOffset);
  // "YYYY-MM-DD HH:MM:SS" of a Format text, for the player, as the clock
  // read then; the text itself when it is not of that form.
  static std::string ForPlayer(std::string_view text);
  // "YYYYMMDD-HHMMSS" of a local time: a part of a file name that sorts in
  // time order.
  static std::string ForFileName(engine::DateTime local);
};

}  // namespace game
