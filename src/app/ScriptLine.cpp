/*
 * Cuts a line into words in one pass over its characters, with two flags as state: one for being
 * inside quotes, one for a word having begun.
 */
#include "app/ScriptLine.h"

#include <charconv>
#include <cmath>
#include <utility>

namespace app {

std::optional<std::vector<std::string>> SplitScriptLine(std::string_view line, std::string& error) {
  std::vector<std::string> words;
  std::string word;
  bool inWord = false;
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted) {
      // Any other backslash stays as it is: \t inside quotes gives both characters.
      if (c == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
        word += line[++i];
      } else if (c == '\\' && i + 1 < line.size() && line[i + 1] == 'n') {
        // A text that spans lines, as a widget may show one.
        word += '\n';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        word += c;
      }
      continue;
    }
    if (c == '#') break;
    if (c == ' ' || c == '\t' || c == '\r') {
      if (inWord) words.push_back(std::exchange(word, {}));
      inWord = false;
      continue;
    }
    // Set before the quote is looked at, so "" yields an empty word instead of none, and a"b c"
    // the single word ab c.
    inWord = true;
    if (c == '"') {
      quoted = true;
    } else {
      word += c;
    }
  }
  if (quoted) {
    error = "a quoted word is not closed";
    return std::nullopt;
  }
  if (inWord) words.push_back(word);
  return words;
}

}  // namespace app
