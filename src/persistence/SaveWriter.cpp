#include "persistence/SaveWriter.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "persistence/SaveChecksum.h"
#include "persistence/SaveFields.h"

namespace game {
namespace {

using engine::LargeNumber;

// Writes into the text through a cursor: each piece asks for room once and
// is copied in whole, where appending to a string checks its length and
// capacity for every piece and character, and a save has thousands.
class Out {
 public:
  // Writes over `text`, with room for `expected` bytes before it must grow,
  // or, when `text` holds the last save's text, for as many as it and a
  // little more: a save is about as long as the one before, and the room past
  // the old length is cleared before use, which costs as much as writing it.
  Out(std::string& text, std::size_t expected) : text_(text) {
    text_.resize(text_.empty() ? expected : text_.size() + kSlack);
    at_ = text_.data();
    end_ = at_ + text_.size();
  }
  Out(const Out&) = delete;
  Out& operator=(const Out&) = delete;

  // Cuts the text to what was written; the writer is spent.
  void Done() { text_.resize(Used()); }
  // What is written so far; valid until the next piece.
  std::string_view Written() const { return {text_.data(), Used()}; }

  // A fixed piece of the layout.
  template <std::size_t N>
  Out& Raw(const char (&piece)[N]) {
    return Put(piece, N - 1);
  }
  // Characters that need no escaping, such as digits.
  Out& Plain(std::string_view piece) { return Put(piece.data(), piece.size()); }
  // A member name with its colon, after a comma unless it opens the object.
  template <std::size_t N>
  Out& Key(const char (&name)[N], bool first = false) {
    char* at = Room(N + 3);
    if (!first) *at++ = ',';
    *at++ = '"';
    at = std::copy_n(name, N - 1, at);
    *at++ = '"';
    *at++ = ':';
    at_ = at;
    return *this;
  }
  // Kept inline, so that the length of a declared key, known when it is
  // compiled, makes its copy a few moves rather than a call.
  [[gnu::always_inline]] Out& Key(std::string_view name, bool first) {
    char* at = Room(name.size() + 4);
    if (!first) *at++ = ',';
    *at++ = '"';
    at = std::copy_n(name.data(), name.size(), at);
    *at++ = '"';
    *at++ = ':';
    at_ = at;
    return *this;
  }
  Out& Text(const std::string& value) {
    static constexpr char kDigits[] = "0123456789abcdef";
    char* at = Room(2 + 6 * value.size());  // every byte may take six: \u00XX
    *at++ = '"';
    const char* from = value.data();
    const char* const end = from + value.size();
    for (; from != end; ++from) {
      const char c = *from;
      const auto byte = static_cast<unsigned char>(c);
      if (c == '"' || c == '\\') {
        *at++ = '\\';
        *at++ = c;
      } else if (byte < 0x20) {
        at = std::copy_n("\\u00", 4, at);
        *at++ = kDigits[byte >> 4];
        *at++ = kDigits[byte & 0xf];
      } else {
        *at++ = c;
      }
    }
    *at++ = '"';
    at_ = at;
    return *this;
  }
  Out& Flag(bool value) { return value ? Raw("true") : Raw("false"); }
  template <class Number>
  Out& Plain(Number value) {
    char* at = Room(kNumberRoom);
    at_ = std::to_chars(at, at + kNumberRoom, value).ptr;
    return *this;
  }
  Out& Large(const LargeNumber& value) {
    Raw("{\"mantissa\":").Plain(value.mantissa());
    return Raw(",\"exponent\":").Plain(value.exponent()).Raw("}");
  }

 private:
  // Enough for any number in its shortest form: a double takes at most 24.
  static constexpr std::size_t kNumberRoom = 32;
  // More than a save grows by from one to the next, short of a new record.
  static constexpr std::size_t kSlack = 1024;

  Out& Put(const char* piece, std::size_t size) {
    at_ = std::copy_n(piece, size, Room(size));
    return *this;
  }
  std::size_t Used() const { return static_cast<std::size_t>(at_ - text_.data()); }
  // Where the next `size` bytes go. The pieces are written through a copy of
  // the cursor, which the compiler can keep in a register: stores through a
  // char pointer could otherwise change the cursor itself, so it would be
  // loaded and stored again around every byte.
  char* Room(std::size_t size) {
    if (static_cast<std::size_t>(end_ - at_) < size) Grow(size);
    return at_;
  }
  // Kept out of Room, which is on the way of every piece.
  [[gnu::noinline]] void Grow(std::size_t size) {
    const std::size_t used = Used();
    text_.resize(std::max(2 * text_.size(), used + size));
    at_ = text_.data() + used;
    end_ = text_.data() + text_.size();
  }

  std::string& text_;
  char* at_;   // the end of what is written; the rest of text_ is room
  char* end_;  // the end of text_
};

// Each member of a record, as SaveFields declares them, after a comma
// unless the record opens with it.
template <SaveRecord Record>
void Members(Out& out, const Record& record, bool first);

void Put(Out& out, bool value) {
  out.Flag(value);
}
template <class Number>
requires std::is_arithmetic_v<Number>
void Put(Out& out, Number value) {
  out.Plain(value);
}
void Put(Out& out, const std::string& value) {
  out.Text(value);
}
void Put(Out& out, const LargeNumber& value) {
  out.Large(value);
}
template <SaveRecord Record>
void Put(Out& out, const Record& record) {
  out.Raw("{");
  Members(out, record, true);
  out.Raw("}");
}
template <SaveRecord Record>
void Put(Out& out, const std::vector<Record>& records) {
  out.Raw("[");
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (i > 0) out.Raw(",");
    Put(out, records[i]);
  }
  out.Raw("]");
}

template <SaveRecord Record>
void Members(Out& out, const Record& record, bool first) {
  ForEachSaveField<Record>([&out, &record, &first](const auto& field) {
    out.Key(field.key, first);
    first = false;
    Put(out, record.*field.member);
  });
}

}  // namespace

std::string SaveWriter::Write(const SaveFile& save) {
  std::string text;
  Write(save, text);
  return text;
}

void SaveWriter::Write(const SaveFile& save, std::string& text) {
  const SaveData& d = save.data;
  // Room for a save of this many records, so that it is rarely outgrown.
  const std::size_t expected = 4096 +
                               512 * (d.ritualSaveDataList.size() + d.inventorySaveDataList.size() +
                                      d.equippedSaveDataList.size() + d.artifactSaveData.size()) +
                               128 * (d.shopSaveData.size() + d.achievementsSaveData.size());
  Out out(text, expected);
  out.Raw("{").Key("formatVersion", true).Plain(SaveFormat::kFormatVersion);
  out.Key("savedAt").Text(save.savedAt);

  Members(out, d, false);

  // Last, over every byte before it.
  const std::string checksum = SaveChecksum::Text(SaveChecksum::Of(out.Written()));
  out.Plain(SaveChecksum::kKey).Plain(std::string_view(checksum)).Raw("\"}\n");
  out.Done();
}

}  // namespace game
