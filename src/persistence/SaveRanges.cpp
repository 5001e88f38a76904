#include "persistence/SaveRanges.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <concepts>
#include <cstdio>
#include <string>
#include <type_traits>

#include "persistence/SaveFields.h"
#include "persistence/SaveFormat.h"

namespace game {
namespace {

using engine::LargeNumber;

// Where a member lies: "record.member", "list[index].member" and so on
// from the root, put together only for a message, so that a save within
// its ranges costs no text.
struct Where {
  const Where* parent = nullptr;  // null for the root
  const char* name = nullptr;     // null for a list entry
  std::size_t index = 0;

  std::string Text() const {
    if (parent == nullptr) return {};
    std::string text = parent->Text();
    if (name == nullptr) {
      text += '[';
      text += std::to_string(index);
      text += ']';
    } else {
      if (!text.empty()) text += '.';
      text += name;
    }
    return text;
  }
};

[[noreturn]] void Fail(const Where& where, const std::string& problem) {
  throw SaveFormatError(where.Text() + ": " + problem);
}

// Nine significant digits tell any two different floats apart; a double may be shown rounded. The
// longest result, such as -1.79769313e+308, has 16 characters and fits the buffer.
std::string Shown(double number) {
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", number);
  return text;
}

// Each range takes its own type of member only, without conversions. The
// checks are inlined into the walk over the declaration, where each range
// is a constant: a save checks thousands of members, nearly all in range.
template <std::integral Number>
[[gnu::always_inline]] inline void Check(const Where& where, Number value,
                                         save_range::Whole range) {
  if (value < range.least || value > range.most)
    Fail(where, std::to_string(value) + " is outside the range " + std::to_string(range.least) +
                    " to " + std::to_string(range.most));
}

template <std::same_as<float> Number>
[[gnu::always_inline]] inline void Check(const Where& where, Number value, save_range::Real range) {
  if (!std::isfinite(value) || value < range.least || value > range.most)
    Fail(where,
         Shown(value) + " is outside the range " + Shown(range.least) + " to " + Shown(range.most));
}

[[gnu::always_inline]] inline void Check(const Where& where, const LargeNumber& value,
                                         save_range::Amount range) {
  if (!std::isfinite(value.mantissa())) Fail(where, "is not a finite number");
  // The sign is the mantissa's; comparing with a LargeNumber 0 would build one for each member.
  if (value.mantissa() < 0) Fail(where, value.ToString() + " is below 0");
  if (range.whole && value.Floor() != value)
    Fail(where, value.ToString() + " is not a whole number");
}

[[gnu::always_inline]] inline void Check(const Where& where, const std::string& id,
                                         save_range::Named) {
  if (id.empty()) Fail(where, "is empty");
}

template <std::same_as<double> Number>
[[gnu::always_inline]] inline void Check(const Where& where, Number value, save_range::Seconds) {
  if (!std::isfinite(value) || value < 0)
    Fail(where, Shown(value) + " is outside the range 0 to " + Shown(DBL_MAX));
}

template <SaveRecord Record>
void Members(const Where& where, const Record& record);

// A member without a range of its own: a flag, an index not applied, or a
// record or list whose members carry theirs.
template <class Value>
void Check(const Where& where, const Value& value, save_range::None) {
  if constexpr (SaveRecord<Value>) {
    Members(where, value);
  } else if constexpr (requires { value.size(); } && !std::is_same_v<Value, std::string>) {
    for (std::size_t i = 0; i < value.size(); ++i) Members(Where{&where, nullptr, i}, value[i]);
  }
}

template <SaveRecord Record>
void Members(const Where& where, const Record& record) {
  ForEachSaveField<Record>([&where, &record](const auto& field) {
    Check(Where{&where, field.key.data(), 0}, record.*field.member, field.range);
  });
}

}  // namespace

void SaveRanges::Check(const SaveData& save) {
  Members(Where{}, save);
}

}  // namespace game
