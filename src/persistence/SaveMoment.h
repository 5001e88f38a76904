#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/DateTime.h"

namespace game {

// The moment a save was written, as the save file and the player read it.
class SaveMoment {
 public:
  // "YYYY-MM-DDTHH:MM:SS.mmm" of a local time, milliseconds truncated, so
  // that the saves of one second still sort in their order.
  static std::string Format(engine::DateTime local);
  // The moment of a Format text; nullopt for any other text.
  static std::optional<engine::DateTime> Parse(std::string_view text);
  // "YYYY-MM-DD HH:MM:SS" of a Format text, for the player; the text itself
  // when it is not of that form.
  static std::string ForPlayer(std::string_view text);
  // "YYYYMMDD-HHMMSS" of a local time: a part of a file name that sorts in
  // time order.
  static std::string ForFileName(engine::DateTime local);
};

}  // namespace game
