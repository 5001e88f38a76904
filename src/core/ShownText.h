#pragma once

#include <bit>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "core/NotationStyle.h"
#include "core/Notations.h"
#include "platform/LargeNumber.h"
#include "platform/Text.h"

namespace game {

// The text of one field as it was last made, with what it was made from.
// The header's balances and counters, the panel rows' amounts and the
// countdowns are asked for every frame or every purchase, and formatting
// them each time was a good part of a frame; most of them change seldom.
// The text is made again only when its source changed, or for an amount
// the notation style.
template <class Source>
class ShownText {
 public:
  // What `make()` gives for `source`. `make` depends on nothing but the
  // source and, for an amount, the notation style: a prefix or formatter is
  // the same on every call for one field. The text lives until the next call.
  template <class Make>
  const std::string& Of(const Source& source, Make&& make) {
    NotationStyle style = style_;
    if constexpr (kNotated) style = Notations::style();
    if (source_ && Same(*source_, source) && style == style_) return text_;
    text_ = std::forward<Make>(make)();
    source_ = source;
    style_ = style;
    return text_;
  }

  // That text, written into `field` unless the field shows it already (a
  // text someone else wrote there is written over). A null field is left
  // alone and nothing is made.
  template <class Make>
  void Show(engine::Text* field, const Source& source, Make&& make) {
    if (field == nullptr) return;
    const std::string& text = Of(source, std::forward<Make>(make));
    if (field->text != text) field->text = text;
  }

 private:
  // Amounts are written in the chosen notation; counts and times are not,
  // and the countdowns, asked every frame, need not look the style up.
  static constexpr bool kNotated = std::is_same_v<Source, engine::LargeNumber>;

  template <class T>
  static bool Same(const T& a, const T& b) {
    return a == b;
  }
  // The bits, not the value: 0 and -0 compare equal but need not print alike.
  static bool Same(const engine::LargeNumber& a, const engine::LargeNumber& b) {
    return std::bit_cast<std::uint64_t>(a.mantissa()) ==
               std::bit_cast<std::uint64_t>(b.mantissa()) &&
           a.exponent() == b.exponent();
  }

  std::optional<Source> source_;  // empty until the first text is made
  NotationStyle style_ = NotationStyle::Letters;
  std::string text_;
};

}  // namespace game
