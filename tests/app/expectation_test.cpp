/*
 * Checks how a key and a value text become an expectation, and how that expectation is then held
 * against a JSON state, down to the exact wording of the complaints. Most tables go through Check,
 * which reads each case with Expectation::Read and asks MetBy about the shared constant kState.
 * The last test calls Read alone, because its values must be refused before a state is looked at.
 */
#include "app/Expectation.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

// A state shaped as the runner's: balances are strings, the rest JSON.
const nlohmann::json kState = nlohmann::json::parse(R"({
  "souls": "44", "seeds": "1.5E+21", "ingots": "1E+1000",
  "scene": 1, "gameSpeed": 1.0, "gameTime": 6.300000011920929,
  "distance": 1000050000.0, "drift": 0.00005, "title": {"tapActive": false},
  "loader": null, "prefs": {"introSceneWatched": "true"},
  "hero": {"abilities": ["Fireball"]},
  "battle": {"enemies": [{"name": "cinderhound", "x": 2.1900012493133545}]}
})");

struct Case {
  std::string key;
  std::string value;
  std::string error;  // empty when the expectation holds
};

void Check(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    std::string error;
    const std::optional<app::Expectation> expectation =
        app::Expectation::Read(c.key, c.value, error);
    // A value that cannot be read ends Check here, as the optional is dereferenced next; the later
    // cases of that table then do not run. A wrong match below is only recorded, and the loop goes
    // on.
    ASSERT_TRUE(expectation) << c.key << " " << c.value << ": " << error;
    const bool met = expectation->MetBy(kState, error);
    EXPECT_EQ(met, c.error.empty()) << c.key << " " << c.value << ": " << error;
    // The message is compared only after a failed match, so nothing here depends on what `error`
    // holds after a successful one.
    if (!met) {
      EXPECT_EQ(error, c.error) << c.key << " " << c.value;
    }
  }
}

// Numbers in the state compare by value, so 1.0 meets the scene 1, but without a tilde 6.3 does
// not meet 6.300000011920929. A string in the state is met by the bare word as well as by its
// quoted JSON form: both 44 and "44" fit souls.
TEST(Expectation, PlainValuesMatchByTheirKind) {
  Check({
      {"souls", "44", ""},
      {"souls", "\"44\"", ""},
      {"seeds", "1.5E+21", ""},
      {"ingots", "1E+1000", ""},
      {"scene", "1.0", ""},
      {"gameSpeed", "1", ""},
      {"title.tapActive", "false", ""},
      {"loader", "null", ""},
      {"prefs.introSceneWatched", "true", ""},
      {"hero.abilities", R"(["Fireball"])", ""},
      {"battle.enemies.0.name", "cinderhound", ""},
      {"souls", "45", R"(expected souls to be 45, but it is "44")"},
      // A balance is its text: the same number written otherwise differs.
      {"seeds", "15E+20", R"(expected seeds to be 15E+20, but it is "1.5E+21")"},
      {"scene", "2", "expected scene to be 2, but it is 1"},
      {"gameTime", "6.3", "expected gameTime to be 6.3, but it is 6.300000011920929"},
      {"hero.abilities", "[]", R"(expected hero.abilities to be [], but it is ["Fireball"])"},
  });
}

// Each key exists here, so it is the value that fails: 0 stands for neither false nor null, and a
// tilde does not make a number of the string "44".
TEST(Expectation, ValuesOfAnotherKindNeverMatch) {
  Check({
      {"scene", "true", "expected scene to be true, but it is 1"},
      {"title.tapActive", "0", "expected title.tapActive to be 0, but it is false"},
      {"loader", "0", "expected loader to be 0, but it is null"},
      {"scene", "one", "expected scene to be one, but it is 1"},
      {"souls", "~44", R"(expected souls to be ~44, but it is "44")"},
      {"hero", R"({"abilities":"Fireball"})",
       R"(expected hero to be {"abilities":"Fireball"}, but it is {"abilities":["Fireball"]})"},
  });
}

// The default tolerance is bracketed from both sides. Against 1000050000, ~1e9 is off by about
// 0.00005 of its size and holds, while ~1.0002e9 is off by about 0.00015 and fails. Near zero the
// plain difference counts: 0.00005 holds and 0.00011 fails. Inside a list the numbers get the
// tolerance too, but names and the set of keys must still agree.
TEST(Expectation, ATildeAllowsARelativeOrAbsoluteTolerance) {
  Check({
      {"gameTime", "~6.3", ""},
      {"gameTime", "~6.301", "expected gameTime to be ~6.301, but it is 6.300000011920929"},
      {"distance", "~1e9", ""},
      {"distance", "~1.0002e9", "expected distance to be ~1.0002e9, but it is 1000050000.0"},
      {"drift", "~0", ""},
      {"drift", "~-0.00006", "expected drift to be ~-0.00006, but it is 5e-05"},
      {"gameTime", "~6±0.5", ""},
      {"gameTime", "~6+-0.2", "expected gameTime to be ~6+-0.2, but it is 6.300000011920929"},
      {"battle.enemies", R"(~[{"name":"cinderhound","x":2.19}])", ""},
      {"battle.enemies", R"(~[{"name":"hound","x":2.19}])",
       R"(expected battle.enemies to be ~[{"name":"hound","x":2.19}], but it is )"
       R"([{"name":"cinderhound","x":2.1900012493133545}])"},
      {"battle.enemies", R"(~[{"name":"cinderhound"}])",
       R"(expected battle.enemies to be ~[{"name":"cinderhound"}], but it is )"
       R"([{"name":"cinderhound","x":2.1900012493133545}])"},
  });
}

// The complaint gives the whole key, even when only a later part is absent: enemies has a single
// entry, so index 1 fails, and souls is a string with nothing to step into.
TEST(Expectation, MissingKeysAreNamed) {
  Check({
      {"hero.mana", "1", "the state has no key 'hero.mana'"},
      {"battle.enemies.1.name", "cinderhound", "the state has no key 'battle.enemies.1.name'"},
      {"souls.0", "4", "the state has no key 'souls.0'"},
  });
}

TEST(Expectation, ValuesItCannotReadAreNamed) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"[Fireball]", "'[Fireball]' is not JSON text (in a quoted word, write its quotes as \\\")"},
      {"~soon", "'~soon' is not a number or JSON text after '~'"},
      {"~", "'~' is not a number or JSON text after '~'"},
      {"~6±lots", "'lots' is not a tolerance (a number, 0 or more)"},
      {"~6±-1", "'-1' is not a tolerance (a number, 0 or more)"},
  };
  for (const auto& [value, message] : cases) {
    std::string error;
    EXPECT_FALSE(app::Expectation::Read("gameTime", value, error)) << value;
    EXPECT_EQ(error, message) << value;
  }
}

}  // namespace
