/*
 * Turns a save's text into a 64-bit hash and the hash into fixed-width hex digits. Of consumes the
 * bytes in ever smaller steps, then mixes the result; Signed cuts an object's closing brace,
 * appends the key, the digits and a new ending. SaveFormat's reader repeats Of and Text over the
 * same bytes and compares the digits, so any change to the arithmetic makes existing checksums
 * fail.
 */
#include "persistence/SaveChecksum.h"

#include <bit>
#include <cstring>

namespace game {
namespace {

static_assert(std::endian::native == std::endian::little,
              "the checksum reads its words in little-endian order");

constexpr std::uint64_t kPrime1 = 0x9E3779B185EBCA87ull;
constexpr std::uint64_t kPrime2 = 0xC2B2AE3D27D4EB4Full;
constexpr std::uint64_t kPrime3 = 0x165667B19E3779F9ull;
constexpr std::uint64_t kPrime4 = 0x85EBCA77C2B2AE63ull;
constexpr std::uint64_t kPrime5 = 0x27D4EB2F165667C5ull;

// Copies through memcpy because the text may not be aligned for a 64-bit read; the caller must
// have 8 bytes left.
std::uint64_t Word(const char* at) {
  std::uint64_t word;
  std::memcpy(&word, at, 8);
  return word;
}

std::uint32_t HalfWord(const char* at) {
  std::uint32_t word;
  std::memcpy(&word, at, 4);
  return word;
}

std::uint64_t Round(std::uint64_t lane, std::uint64_t input) {
  return std::rotl(lane + input * kPrime2, 31) * kPrime1;
}

std::uint64_t Merge(std::uint64_t hash, std::uint64_t lane) {
  return (hash ^ Round(0, lane)) * kPrime1 + kPrime4;
}

}  // namespace

std::uint64_t SaveChecksum::Of(std::string_view bytes) {
  const char* at = bytes.data();
  const char* const end = at + bytes.size();
  std::uint64_t hash;
  if (bytes.size() >= 32) {
    // Four lanes side by side, 32 bytes a step.
    std::uint64_t lanes[4] = {kPrime1 + kPrime2, kPrime2, 0, 0 - kPrime1};
    for (; end - at >= 32; at += 32)
      for (int i = 0; i < 4; ++i) lanes[i] = Round(lanes[i], Word(at + 8 * i));
    hash = std::rotl(lanes[0], 1) + std::rotl(lanes[1], 7) + std::rotl(lanes[2], 12) +
           std::rotl(lanes[3], 18);
    for (const std::uint64_t lane : lanes) hash = Merge(hash, lane);
  } else {
    hash = kPrime5;
  }
  // Adds the full length, not what the lanes left over.
  hash += bytes.size();
  // A 47-byte text goes as 32 bytes through the lanes, then one 8-byte word, one 4-byte word and 3
  // single bytes.
  for (; end - at >= 8; at += 8)
    hash = std::rotl(hash ^ Round(0, Word(at)), 27) * kPrime1 + kPrime4;
  if (end - at >= 4) {
    hash = std::rotl(hash ^ (HalfWord(at) * kPrime1), 23) * kPrime2 + kPrime3;
    at += 4;
  }
  // The cast keeps bytes from 0x80 up from being sign-extended where char is signed.
  for (; at != end; ++at)
    hash = std::rotl(hash ^ (static_cast<unsigned char>(*at) * kPrime5), 11) * kPrime1;
  hash ^= hash >> 33;
  hash *= kPrime2;
  hash ^= hash >> 29;
  hash *= kPrime3;
  hash ^= hash >> 32;
  return hash;
}

std::string SaveChecksum::Signed(std::string_view object) {
  const std::size_t close = object.find_last_of('}');
  std::string text(object.substr(0, close == std::string_view::npos ? object.size() : close));
  text += kKey;
  text += Text(Of(std::string_view(text).substr(0, close)));
  text += "\"}\n";
  return text;
}

std::string SaveChecksum::Text(std::uint64_t checksum) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text(kDigits, '0');
  // Fills from the last digit backwards, so leading zeros stay: 0x1f gives fourteen zeros, then
  // 1f.
  for (std::size_t i = kDigits; i-- > 0; checksum >>= 4) text[i] = kHex[checksum & 0xf];
  return text;
}

}  // namespace game
