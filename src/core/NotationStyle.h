#pragma once

namespace game {

// How amounts over 1000 are written: the letters of each third power of ten
// ("1.50e" for 1.5 x 10^15, the game's own), scientific (one digit before the
// point: "1.50e15") or engineering (the power a multiple of three: "1.50e15",
// "15.00e15" for 1.5 x 10^16).
enum class NotationStyle { Letters, Scientific, Engineering };

}  // namespace game
