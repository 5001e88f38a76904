#include "ui/GameAssets.h"

#include <cassert>

#include "core/RunScope.h"

namespace game {

std::unique_ptr<GameAssets> GameAssets::_i;
GameAssets::Loader GameAssets::loader_;

GameAssets& GameAssets::i() {
  if (!_i) {
    assert(loader_ && "the application sets how the display templates load");
    _i = loader_();
  }
  return *_i;
}

void GameAssets::SetLoader(Loader loader) {
  // The loader belongs to one run: it reads content that the run holds.
  if (!loader_) RunScope::AtEnd(&GameAssets::Reset);
  loader_ = std::move(loader);
  _i.reset();
}

void GameAssets::Reset() {
  _i.reset();
  loader_ = nullptr;
}

}  // namespace game
