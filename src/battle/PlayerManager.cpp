/*
 * Defines the shared pointer, null until a manager claims it.
 */
#include "battle/PlayerManager.h"

namespace game {

PlayerManager* PlayerManager::instance = nullptr;

}  // namespace game
