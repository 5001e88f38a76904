/*
 * Drives the engine's tag search through a chain of scene changes and through a scene load,
 * comparing the names it returns, in order, with a written list. The fixture gives each test a
 * fresh engine, and its helper runs both forms of the search and requires them to agree. In the
 * step table each change works on the hierarchy left by the rows above it, so a row cannot be
 * moved or dropped on its own.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/TestEngine.h"

namespace {

using engine::GameObject;
using Names = std::vector<std::string>;

// Each step changes the scenes after the previous search, so a search that
// kept a stale answer shows in the next one.
class TagSearch : public ::testing::Test {
 protected:
  testing_support::TestEngine test;
  engine::Engine& e = test.engine();

  GameObject& Tagged(GameObject& object, const char* tag = "Enemy") {
    object.set_tag(tag);
    return object;
  }
  // Both forms of the search; the buffer is kept across steps, as a
  // component that searches every frame keeps it.
  Names Found(const char* tag = "Enemy") {
    Names names;
    for (const GameObject* o : e.FindGameObjectsWithTag(tag)) names.push_back(o->name());
    // The buffer still holds the previous result here, so the search has to replace its contents;
    // appending would make the two lists differ.
    e.FindGameObjectsWithTag(tag, buffer);
    Names fromBuffer;
    for (const GameObject* o : buffer) fromBuffer.push_back(o->name());
    EXPECT_EQ(fromBuffer, names) << "the search into a kept buffer";
    return names;
  }
  // Once a step removes objects these pointers may dangle, so they are read only right after a
  // search has refilled the buffer.
  std::vector<GameObject*> buffer;
};

TEST_F(TagSearch, FollowsTheScenesInWalkOrderThroughEveryChange) {
  GameObject& left = test.scene().CreateObject("left");
  GameObject& l1 = Tagged(left.CreateChild("l1"));
  GameObject& right = test.scene().CreateObject("right");
  GameObject& r1 = Tagged(right.CreateChild("r1"));
  GameObject* l2 = nullptr;
  auto original = engine::Engine::CreateTemplate("copy");
  // Both templates carry the searched tag, yet the first step expects only l1 and r1: a template
  // is not searched, only its copies are.
  Tagged(*original);
  Tagged(original->CreateChild("copy child"));
  auto under = engine::Engine::CreateTemplate("under");
  Tagged(*under);

  struct Step {
    const char* what;
    std::function<void()> change;
    Names enemies;
    // Left empty, this still checks something: the Player search must then find nothing.
    Names players = {};
  };
  // In the last two rows the roots are later, copy and the kept right, so Roots()[1] is copy and
  // Roots()[0] is later. The index is evaluated when the step runs, not when the table is built.
  const std::vector<Step> steps = {
      {"at first", [] {}, {"l1", "r1"}},
      {"a child made later sits in its parent's place",
       [&] { l2 = &Tagged(left.CreateChild("l2")); },
       {"l1", "l2", "r1"}},
      {"a tag changed", [&] { r1.set_tag("Player"); }, {"l1", "l2"}, {"r1"}},
      {"a tag given", [&] { r1.set_tag("Enemy"); }, {"l1", "l2", "r1"}},
      {"a moved parent takes its tagged children along",
       [&] { left.SetParent(right); },
       {"r1", "l1", "l2"}},
      {"an inactive parent hides its children", [&] { left.SetActive(false); }, {"r1"}},
      {"reactivated, they come back in place", [&] { left.SetActive(true); }, {"r1", "l1", "l2"}},
      {"marked for removal, still found", [&] { e.Destroy(*l2); }, {"r1", "l1", "l2"}},
      {"gone at the end of the frame", [&] { e.Frame(0.01f); }, {"r1", "l1"}},
      {"removed at once", [&] { e.DestroyImmediate(l1); }, {"r1"}},
      {"a copy and its child, never the template",
       [&] { e.Instantiate(*original, &left); },
       {"r1", "copy", "copy child"}},
      {"a new root comes last",
       [&] { Tagged(test.scene().CreateObject("later")); },
       {"r1", "copy", "copy child", "later"}},
      {"a root kept across scenes goes after the active scene",
       [&] { e.DontDestroyOnLoad(right); },
       {"later", "r1", "copy", "copy child"}},
      {"a copy at the top of the active scene still goes before the kept ones",
       [&] { e.Instantiate(*original); },
       {"later", "copy", "copy child", "r1", "copy", "copy child"}},
      {"and so does one as the last child of the last root",
       [&] { e.Instantiate(*under, e.Roots()[1]); },
       {"later", "copy", "copy child", "under", "r1", "copy", "copy child"}},
      {"one under an earlier root takes its place in the walk",
       [&] { e.Instantiate(*under, e.Roots()[0]); },
       {"later", "under", "copy", "copy child", "under", "r1", "copy", "copy child"}},
  };
  for (const Step& step : steps) {
    step.change();
    EXPECT_EQ(Found(), step.enemies) << step.what;
    EXPECT_EQ(Found("Player"), step.players) << step.what;
  }
}

TEST_F(TagSearch, ASceneLoadBringsItsTaggedObjectsAndDropsTheOldOnes) {
  Tagged(test.scene().CreateObject("old"));
  Tagged(test.scene().CreateObject("keeper"));
  e.DontDestroyOnLoad(*e.Find("keeper"));
  // The second builder tags only the child, so "second" itself is missing from the names expected
  // below.
  e.RegisterScene(
      1, {"next",
          {[&](engine::Scene& s) { Tagged(s.CreateObject("first")); },
           [&](engine::Scene& s) { Tagged(s.CreateObject("second").CreateChild("inner")); }}});
  ASSERT_EQ(Found(), (Names{"old", "keeper"}));

  auto load = e.LoadSceneAsync(1);
  e.Frame(0.01f);
  // One frame runs the first of the two builders, so a tagged "first" exists by now but must stay
  // out of the result.
  EXPECT_EQ(Found(), (Names{"old", "keeper"})) << "a scene being built is not searched";
  while (!load->isDone()) e.Frame(0.01f);
  // "old" went with its scene, and "keeper" comes last because kept roots are walked after the
  // active scene.
  EXPECT_EQ(Found(), (Names{"first", "inner", "keeper"}));
}

}  // namespace
