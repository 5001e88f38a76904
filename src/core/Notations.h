#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/NotationStyle.h"
#include "platform/LargeNumber.h"

namespace game {

// The short texts the game shows for amounts: whole numbers up to 1000, then in the style the
// player chose. In letters (the default) the mantissa goes in steps of a thousand followed by a
// letter ("12.34a", "1.50b"), and from 10^45 on by "e" and the power of ten ("25.00e45").
// Scientific and engineering write "e" and the power of ten at every size.
class Notations {
 public:
  Notations() = delete;

  // The amount with two decimals on the mantissa, in the chosen style. In letters:
  // Notation(12340) is "12.34a", Notation(999) is "999", Notation(2.5e46) is "25.00e45"; the
  // mantissa is rounded, not carried into the next letter: 999999 reads "1000.00a". Scientific
  // and engineering carry a mantissa that rounds up to the next power: 999999 reads "1.00e6".
  static std::string Notation(const engine::LargeNumber& x);
  // The same without decimals: SmallNotation(25000) is "25a" in letters.
  static std::string SmallNotation(const engine::LargeNumber& x);
  // The same in a given style, whatever is chosen.
  static std::string Notation(const engine::LargeNumber& x, NotationStyle style);
  static std::string SmallNotation(const engine::LargeNumber& x, NotationStyle style);

  // The style every amount of the process is written in; letters until one is chosen. The
  // choice lasts for the run (RunScope): a new run starts again in letters.
  static NotationStyle style() { return style_; }
  static void SetStyle(NotationStyle style) { style_ = style; }
  // A style's name as it is kept: "letters", "scientific", "engineering"; and back (nullopt
  // for any other word).
  static std::string_view NameOf(NotationStyle style);
  static std::optional<NotationStyle> StyleNamed(std::string_view name);

  // Power of ten -> its letter: 3 "a", 6 "b" ... 78 "z", then 81 "A" ... 90 "D".
  static const std::map<int, std::string>& prefixes();

 private:
  static inline NotationStyle style_ = NotationStyle::Letters;
};

}  // namespace game
