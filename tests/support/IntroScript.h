#pragma once

namespace testing_support {

// Runner lines that read the intro, just begun, to its end as a player does:
// each message tapped on once it is written out, then on into the game.
inline constexpr const char* kIntroReadToItsEnd = R"(run 17
tap screenTapArea
run 16
tap screenTapArea
run 16
tap screenTapArea
run 16
tap screenTapArea
run 16
tap screenTapArea
run 16
tap screenTapArea
run 2
tap screenTapArea
run 2
tap screenTapArea
frames 4 0.1
expect scene 2
)";

}  // namespace testing_support
