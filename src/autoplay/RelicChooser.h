#pragma once

#include <optional>
#include <vector>

#include "autoplay/Strategy.h"

namespace game {
class Artifact;
}  // namespace game

namespace autoplay {

// What a relic does while worn, as the bot weighs it: each of its fractions
// times its level plus one, as the relic stats take them. A fraction that
// lowers a price or a time counts as much as one that raises a gain (both
// move what a soul or an ingot buys by that share); the unlock price of a
// ritual, paid once a run, counts a quarter, and a stat no price reads
// nothing. The strategy weighs the rituals' stats (their income, prices and
// times) and the gear's (its prices in souls and ingots, and the ingots
// that buy it) as it weighs those purchases.
double RelicWorth(const game::Artifact& relic, const Strategy& strategy);

// A relic to put on: the one waiting that is worth the most (its index in
// the list of those waiting) goes into a free row, or, with every row taken,
// in place of the worn relic worth the least, when it is worth more.
struct RelicToPutOn {
  int waiting = 0;
  std::optional<int> replacing;  // the worn row given up; none for a free row
};

// `worn` and `waiting` are the worths of the relics worn (row order) and
// of those in the inventory (inventory order); `rows` is the rows open.
std::optional<RelicToPutOn> ChooseRelicToPutOn(const std::vector<double>& worn,
                                               const std::vector<double>& waiting, int rows);

// Whether the seeds are saved for the next relic rather than spent on the
// levels of those worn, the cheapest of which costs `cheapestLevel` (none
// while none is worn): always while a row is free for it, and otherwise once
// that level costs `dearLevel` seeds or more. A relic kept adds nothing
// until it is worn, so the first levels, cheap, come first; once they are
// dear, every relic still on sale is bought before more of them.
bool SaveForTheNextRelic(std::optional<double> cheapestLevel, bool rowFree, double dearLevel);

}  // namespace autoplay
