/*
 * Checks the file paths that authored content names and hands them back as written. Sprite and
 * Sound both go through Reference, which vets the path by its text and then looks for the file.
 * Sprite goes on to read the first 33 bytes and judge them as a PNG header. Problems are raised
 * through the node's Fail, which throws, so a path that is returned has passed the checks.
 */
#include "core/ContentAssets.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <optional>
#include <string>

namespace game {
namespace {

// The signature, then the IHDR chunk: length, type, 13 bytes of data, CRC.
constexpr std::size_t kSignatureSize = 8;
// 8 + 4 + 4 + 13 + 4 = 33 bytes.
constexpr std::size_t kHeaderEnd = kSignatureSize + 4 + 4 + 13 + 4;
constexpr std::array<unsigned char, kSignatureSize> kSignature = {0x89, 'P',  'N',  'G',
                                                                  '\r', '\n', 0x1A, '\n'};

// PNG stores integers with the most significant byte first. Shifting byte by byte gives the same
// value on any host: 00 00 01 00 reads as 256.
std::uint32_t BigEndian(const unsigned char* bytes) {
  return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
         (std::uint32_t{bytes[2]} << 8) | std::uint32_t{bytes[3]};
}

// The CRC-32 PNG chunks carry; computed bit by bit, as it only ever covers
// the 17 bytes of a header.
std::uint32_t Crc32(const unsigned char* bytes, std::size_t size) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < size; ++i) {
    crc ^= bytes[i];
    // 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, so the polynomial is
    // mixed in for a set bit without a branch.
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return crc ^ 0xFFFFFFFFu;
}

bool DepthSuitsColourType(int depth, int colourType) {
  switch (colourType) {
    case 0:  // grey
      return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
    case 3:  // palette
      return depth == 1 || depth == 2 || depth == 4 || depth == 8;
    case 2:  // rgb
    case 4:  // grey and alpha
    case 6:  // rgba
      return depth == 8 || depth == 16;
    default:
      return false;
  }
}

// What keeps `file` from being a PNG image, judged by its first bytes.
std::optional<std::string> PngProblem(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return "cannot be read";
  std::array<unsigned char, kHeaderEnd> bytes{};
  in.read(reinterpret_cast<char*>(bytes.data()), bytes.size());
  // A short file ends the read early; gcount tells how many bytes really came from it, as the rest
  // of the array is just zeros.
  const auto size = static_cast<std::size_t>(in.gcount());
  if (size == 0) return "is empty";
  if (size < kSignatureSize || !std::equal(kSignature.begin(), kSignature.end(), bytes.begin()))
    return "is not a PNG image";
  if (size < kHeaderEnd) return "ends inside its PNG header";
  // Offsets from here: length at 0, type at 4, data from 8 to 20, CRC at 21.
  const unsigned char* chunk = bytes.data() + kSignatureSize;
  if (BigEndian(chunk) != 13 || std::string(chunk + 4, chunk + 8) != "IHDR")
    return "does not start with a PNG header (IHDR)";
  // The CRC covers type and data, 4 + 13 = 17 bytes, but not the length.
  if (Crc32(chunk + 4, 17) != BigEndian(chunk + 21)) return "has a damaged PNG header";
  const std::uint32_t width = BigEndian(chunk + 8);
  const std::uint32_t height = BigEndian(chunk + 12);
  constexpr std::uint32_t kMostPixels = 0x7FFFFFFFu;
  if (width == 0 || height == 0 || width > kMostPixels || height > kMostPixels)
    return "has a PNG header of " + std::to_string(width) + " x " + std::to_string(height) +
           " pixels";
  const int depth = chunk[16];
  const int colourType = chunk[17];
  if (!DepthSuitsColourType(depth, colourType))
    return "has a PNG header of bit depth " + std::to_string(depth) + " for colour type " +
           std::to_string(colourType);
  if (chunk[18] != 0 || chunk[19] != 0 || chunk[20] > 1)
    return "has a PNG header of unknown compression, filter or interlace method";
  return std::nullopt;
}

}  // namespace

ContentAssets::ContentAssets(std::filesystem::path contentDir)
    : contentDir_(std::move(contentDir)) {}

std::string ContentAssets::Reference(const ContentNode& node, const std::string& kind) const {
  const std::string path = node.Name();
  const std::filesystem::path relative(path);
  if (relative.has_root_path()) node.Fail(kind + " path " + path + " must be relative to content/");
  // Normalising resolves inner ".." steps first: "a/../b" becomes "b" and passes, while
  // "a/../../b" becomes "../b" and is refused.
  const std::filesystem::path normal = relative.lexically_normal();
  if (!normal.empty() && *normal.begin() == "..")
    node.Fail(kind + " path " + path + " leads outside content/");
  if (!std::filesystem::is_regular_file(contentDir_ / relative))
    node.Fail("no " + kind + " file " + path);
  return path;
}

std::string ContentAssets::Sprite(const ContentNode& node) const {
  const std::string path = Reference(node, "sprite");
  if (const auto problem = PngProblem(contentDir_ / path))
    node.Fail("sprite file " + path + " " + *problem);
  return path;
}

std::string ContentAssets::Sound(const ContentNode& node) const {
  return Reference(node, "sound");
}

}  // namespace game
