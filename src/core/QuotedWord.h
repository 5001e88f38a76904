#pragma once

#include <string>
#include <string_view>

namespace game {

// A word of a script or a command line as an error message quotes it: in
// single quotes, and cut to its first 200 characters (with "...") so that
// a huge word cannot flood the message.
std::string QuotedWord(std::string_view word);

}  // namespace game
