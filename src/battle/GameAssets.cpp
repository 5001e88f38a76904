/*
 * Holds one shared instance, loaded on the first call of i(). SetLoader must run before that; it
 * also drops an instance already loaded.
 */
#include "battle/GameAssets.h"

#include <cassert>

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
  loader_ = std::move(loader);
  _i.reset();
}

void GameAssets::Reset() {
  _i.reset();
  loader_ = nullptr;
}

}  // namespace game
