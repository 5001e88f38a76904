#pragma once

#include <string>

#include "persistence/SaveFormat.h"

namespace game {

// Writes a save as the text of SaveFormat, straight into one string: the
// save runs every few frames at high game speeds, and building a document
// first would cost several times as much.
class SaveWriter {
 public:
  // Numbers are written in their shortest form that reads back to the same
  // value; texts are escaped as JSON asks.
  static std::string Write(const SaveFile& save);
  // The same text, written over `text`: a save every few seconds reuses the
  // room of the last one instead of allocating and clearing it anew.
  static void Write(const SaveFile& save, std::string& text);
};

}  // namespace game
