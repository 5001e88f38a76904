/*
 * Settles which font files the texts use by trying paths in a fixed order and taking the first
 * that can be read. A font chosen by the caller is accepted or refused on its own, with no
 * fallback. Otherwise the regular weight is required and the bold one optional, each looked for at
 * its fixed path before fc-match is asked.
 */
#include "platform/sdl/FontLocator.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <memory>
#include <vector>

namespace engine::sdl {
namespace {

constexpr const char* kRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// Reads one byte, because a regular file may still be empty or closed to this process; either
// counts as unreadable.
bool Readable(const std::filesystem::path& path) {
  std::error_code ignored;
  if (!std::filesystem::is_regular_file(path, ignored)) return false;
  std::ifstream file(path, std::ios::binary);
  char first = 0;
  return static_cast<bool>(file.read(&first, 1));
}

// What fontconfig names for `pattern`, or empty when it cannot be asked.
std::filesystem::path AskFontconfig(const std::string& pattern) {
  // `pattern` must hold no single quote, which would end the shell's quoting early.
  const std::string command = "fc-match -f '%{file}' '" + pattern + "' 2>/dev/null";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  if (!pipe) return {};
  std::string output;
  std::array<char, 256> buffer{};
  while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe.get()) != nullptr)
    output += buffer.data();
  return output;
}

std::string List(const std::vector<std::filesystem::path>& tried) {
  std::string text;
  for (const auto& path : tried) {
    if (!text.empty()) text += ", ";
    text += path.empty() ? "(fc-match found nothing)" : path.string();
  }
  return text;
}

}  // namespace

std::optional<FontFiles> LocateFonts(const std::string& chosen, std::string& error) {
  if (!chosen.empty()) {
    if (Readable(chosen)) return FontFiles{chosen, {}};
    error = "the font " + chosen + " (--font) does not exist or cannot be read";
    return std::nullopt;
  }
  std::vector<std::filesystem::path> tried{kRegular};
  FontFiles files;
  if (Readable(kRegular)) {
    files.regular = kRegular;
  } else {
    const std::filesystem::path found = AskFontconfig("DejaVu Sans");
    tried.push_back(found);
    if (!Readable(found)) {
      error = "no font for the texts: tried " + List(tried) +
              "; install fonts-dejavu-core or pass --font FILE";
      return std::nullopt;
    }
    files.regular = found;
  }
  // A missing bold file is no error. Fontconfig answers with its nearest match, which may be the
  // regular file again; `bold` then stays empty.
  if (Readable(kBold)) {
    files.bold = kBold;
  } else if (const std::filesystem::path found = AskFontconfig("DejaVu Sans:bold");
             Readable(found) && found != files.regular) {
    files.bold = found;
  }
  return files;
}

}  // namespace engine::sdl
