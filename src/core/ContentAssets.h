#pragma once

#include <filesystem>
#include <string>

#include "core/ContentNode.h"

namespace game {

// The files that authored content points at. A reference is a path
// relative to the content folder and must stay inside it: an absolute path
// or one that climbs out with ".." is broken content, whatever it names.
class ContentAssets {
 public:
  explicit ContentAssets(std::filesystem::path contentDir);

  // The sprite path `node` names, as written. Fails on `node` unless the
  // file is there and begins as a PNG image does: the signature and a
  // well-formed IHDR header are read, the pixels are not.
  std::string Sprite(const ContentNode& node) const;
  // The sound path `node` names, as written. Fails on `node` unless the
  // file is there.
  std::string Sound(const ContentNode& node) const;

 private:
  // The path `node` names, once it is known to stay inside the folder and
  // to name a file; `kind` words the complaint ("no sprite file ...").
  std::string Reference(const ContentNode& node, const std::string& kind) const;

  std::filesystem::path contentDir_;
};

}  // namespace game
