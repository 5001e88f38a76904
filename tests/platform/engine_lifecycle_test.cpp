/*
 * Checks the order in which the engine calls its components over their life: waking, starting,
 * physics steps, taps, updates and removal, and also copying, scene changes and look-ups. Small
 * components either write the calls they receive into a journal or act on the scene from inside a
 * call. A test builds objects, runs frames by hand and usually compares the journal with the exact
 * list it expects, so order counts as much as presence. Adding a component to an active object
 * already writes lines, so tests often empty the journal before the frame they examine.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/Button.h"
#include "platform/PanelGroup.h"
#include "platform/ReferenceMap.h"
#include "support/TestEngine.h"

namespace {

using engine::Component;
using engine::GameObject;
using Journal = std::vector<std::string>;

// Writes every call it receives into a journal, prefixed by its label.
class Recorder : public engine::ComponentOf<Recorder> {
 public:
  static constexpr std::string_view kTypeName = "Recorder";
  Recorder(Journal* journal, std::string label) : journal(journal), label(std::move(label)) {}

  Journal* journal;
  std::string label;
  // A copy starts with the pointers of its original; RemapReferences below lets the engine turn
  // those that point inside the copied tree towards the copy.
  GameObject* partner = nullptr;
  Recorder* partnerRecorder = nullptr;
  // Off by default, so that frames long enough for a physics step add no lines to tests about
  // other calls.
  bool recordSteps = false;

  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void OnDisable() override { Note("OnDisable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void FixedUpdate() override {
    if (recordSteps) Note("FixedUpdate");
  }
  void OnTapped() override { Note("OnTapped"); }
  void OnApplicationQuit() override { Note("OnApplicationQuit"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void RemapReferences(const engine::ReferenceMap& map) override {
    map.Remap(partner);
    map.Remap(partnerRecorder);
  }

 private:
  void Note(const char* call) { journal->push_back(label + ":" + call); }
};

// Removes its target once, from its update.
struct Remover : engine::ComponentOf<Remover> {
  static constexpr std::string_view kTypeName = "Remover";
  GameObject* target = nullptr;
  // True removes the target during the update itself; false only marks it, and the engine removes
  // it at the end of the frame.
  bool atOnce = false;
  void Update() override {
    if (!target) return;
    // Emptied before the call, so later updates find no target and do not touch the removed
    // object.
    GameObject& doomed = *std::exchange(target, nullptr);
    atOnce ? engine().DestroyImmediate(doomed) : engine().Destroy(doomed);
  }
};

// Components that override one frame call each, or none.
struct Idle : engine::ComponentOf<Idle> {
  static constexpr std::string_view kTypeName = "Idle";
};
struct StartsOnly : engine::ComponentOf<StartsOnly> {
  static constexpr std::string_view kTypeName = "StartsOnly";
  Journal* journal = nullptr;
  void Start() override { journal->push_back(gameObject().name() + ":Start"); }
};
struct StepsOnly : engine::ComponentOf<StepsOnly> {
  static constexpr std::string_view kTypeName = "StepsOnly";
  Journal* journal = nullptr;
  void FixedUpdate() override { journal->push_back(gameObject().name() + ":FixedUpdate"); }
};
// Update comes from a base class, as with stats shared by several kinds.
struct UpdatingBase : Component {
  Journal* journal = nullptr;
  void Update() override { journal->push_back(gameObject().name() + ":Update"); }
};
// Derives from Component through a plain base and not from ComponentOf, so it writes out the type
// name and the clone itself.
struct InheritsUpdate : UpdatingBase {
  static constexpr std::string_view kTypeName = "InheritsUpdate";
  std::string_view TypeName() const override { return kTypeName; }
  // Copies the journal pointer with the rest, so a copy reports into the same journal as its
  // original.
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<InheritsUpdate>(*this);
  }
};

// Makes a recorded child in its first update.
struct Spawner : engine::ComponentOf<Spawner> {
  static constexpr std::string_view kTypeName = "Spawner";
  Journal* journal = nullptr;
  bool spawned = false;
  // The child wakes inside AddComponent, in the middle of the frame's updates; its start and first
  // update are left to the next frame.
  void Update() override {
    if (spawned) return;
    spawned = true;
    gameObject().CreateChild("child").AddComponent<Recorder>(journal, "child");
  }
};

// Runs what it is given once, from its update.
struct Switcher : engine::ComponentOf<Switcher> {
  static constexpr std::string_view kTypeName = "Switcher";
  std::function<void()> act;
  void Update() override {
    if (act) std::exchange(act, {})();
  }
};

// Makes a recorded child when tapped.
struct MakesOnTap : engine::ComponentOf<MakesOnTap> {
  static constexpr std::string_view kTypeName = "MakesOnTap";
  Journal* journal = nullptr;
  void OnTapped() override {
    gameObject().CreateChild("made").AddComponent<Recorder>(journal, "made");
  }
};

// Removes its children when it is switched off, as particle effects do.
struct Tidy : engine::ComponentOf<Tidy> {
  static constexpr std::string_view kTypeName = "Tidy";
  // Destroy only marks a child, so the list of children stays as it is while the loop walks it.
  void OnDisable() override {
    for (const auto& child : gameObject().children()) engine().Destroy(*child);
  }
};

// An order of 10 puts its start after those of plain recorders in the same frame, even when it was
// made first; updates keep creation order.
struct Late : Recorder {
  using Recorder::Recorder;
  int ExecutionOrder() const override { return 10; }
};

class EngineLifecycle : public ::testing::Test {
 protected:
  Journal journal;  // outlives the engine, whose teardown still reports
  testing_support::TestEngine test;

  // Label and object share the name, so a journal line such as "a:Update" names the object that
  // was called. A null parent makes a root of the scene.
  Recorder& Make(const std::string& name, GameObject* parent = nullptr) {
    GameObject& object = parent ? parent->CreateChild(name) : test.scene().CreateObject(name);
    return object.AddComponent<Recorder>(&journal, name);
  }
  // Empties the journal as it returns it, so each check sees only the calls since the last one. A
  // bare call drops lines that do not matter, such as waking.
  Journal Take() { return std::exchange(journal, {}); }
};

TEST_F(EngineLifecycle, CallsArriveInPlatformOrderAndStartWaitsForTheNextFrame) {
  Make("a").recordSteps = true;
  EXPECT_EQ(Take(), (Journal{"a:Awake", "a:OnEnable"}));

  // 0.02 s of game time is exactly one physics step, which runs before the
  // start; updates follow the start.
  test.engine().Frame(0.02f);
  EXPECT_EQ(Take(), (Journal{"a:Start", "a:Update"}));
  test.engine().Frame(0.02f);
  EXPECT_EQ(Take(), (Journal{"a:FixedUpdate", "a:Update"}));
}

TEST_F(EngineLifecycle, EachComponentGetsTheFrameCallsItsClassOverridesAndSoDoItsCopies) {
  auto original = engine::Engine::CreateTemplate("copy");
  original->AddComponent<StartsOnly>().journal = &journal;
  original->AddComponent<StepsOnly>().journal = &journal;
  original->AddComponent<InheritsUpdate>().journal = &journal;
  GameObject& made = test.scene().CreateObject("made");
  made.AddComponent<StartsOnly>().journal = &journal;
  made.AddComponent<StepsOnly>().journal = &journal;
  made.AddComponent<InheritsUpdate>().journal = &journal;
  // The template's components were made first but take no turn themselves; the copy joins here,
  // after made, and that gives the order below.
  test.engine().Instantiate(*original);

  test.engine().Frame(0.02f);
  // Both starts come before either update, object by object within each call. The steps are
  // absent, since they ran before the starts.
  EXPECT_EQ(Take(), (Journal{"made:Start", "copy:Start", "made:Update", "copy:Update"}));
  test.engine().Frame(0.02f);
  EXPECT_EQ(Take(),
            (Journal{"made:FixedUpdate", "copy:FixedUpdate", "made:Update", "copy:Update"}));
}

TEST_F(EngineLifecycle, UpdatesKeepCreationOrderThroughRemovalsAndAdditions) {
  Recorder& a = Make("a");
  test.scene().CreateObject("idle").AddComponent<Idle>();
  auto& remover = test.scene().CreateObject("remover").AddComponent<Remover>();
  Recorder& b = Make("b");
  Make("c");
  test.engine().Frame(0.01f);
  Take();

  // An update removes a later component at once; a component joins an
  // older object and a new object comes after all of them.
  remover.target = &b.gameObject();
  remover.atOnce = true;
  a.gameObject().AddComponent<Recorder>(&journal, "a2");
  Make("d");
  Take();
  test.engine().Frame(0.01f);
  // The remover's turn falls between a and b, so b's removal calls appear there and b gets no
  // update. a2 comes after c, by the age of the component and not of its object.
  EXPECT_EQ(Take(), (Journal{"a2:Start", "d:Start", "a:Update", "b:OnDisable", "b:OnDestroy",
                             "c:Update", "a2:Update", "d:Update"}));
  test.engine().Frame(0.01f);
  EXPECT_EQ(Take(), (Journal{"a:Update", "c:Update", "a2:Update", "d:Update"}))
      << "the order holds once the removal is swept";
}

TEST_F(EngineLifecycle, AnObjectMadeDuringAFrameActsFromTheNextOne) {
  test.scene().CreateObject("spawner").AddComponent<Spawner>().journal = &journal;
  test.engine().Frame(0.01f);
  EXPECT_EQ(Take(), (Journal{"child:Awake", "child:OnEnable"}));
  test.engine().Frame(0.01f);
  EXPECT_EQ(Take(), (Journal{"child:Start", "child:Update"}));
}

TEST_F(EngineLifecycle, InactiveObjectsGetNoCallsAndStartBeforeTheirFirstUpdateWhenActivated) {
  Recorder& parent = Make("parent");
  Make("child", &parent.gameObject());
  // Switched off before the first frame, so neither has started. The start stays owed through the
  // idle frames.
  parent.gameObject().SetActive(false);
  Take();
  test.Frames(3, 0.02f);
  EXPECT_TRUE(journal.empty());

  parent.gameObject().SetActive(true);
  // No second Awake: both woke when they were made, so only OnEnable is called again, parent
  // first.
  EXPECT_EQ(Take(), (Journal{"parent:OnEnable", "child:OnEnable"}));
  test.engine().Frame(0.01f);
  EXPECT_EQ(Take(), (Journal{"parent:Start", "child:Start", "parent:Update", "child:Update"}));
}

TEST_F(EngineLifecycle, AComponentOnAnInactiveObjectWakesOnlyWhenActivated) {
  GameObject& object = test.scene().CreateObject("sleeper");
  object.SetActive(false);
  // The object is already inactive here, so waking is put off; on an active object it happens
  // within AddComponent.
  object.AddComponent<Recorder>(&journal, "sleeper");
  EXPECT_TRUE(journal.empty());
  object.SetActive(true);
  EXPECT_EQ(Take(), (Journal{"sleeper:Awake", "sleeper:OnEnable"}));
}

TEST_F(EngineLifecycle, RemovalHappensAtTheEndOfTheFrameAndTheObjectIsSkippedUntilThen) {
  Recorder& doomed = Make("doomed");
  Make("killer");
  test.engine().Frame(0.01f);
  Take();

  // The remover runs before the doomed object's update in the same frame.
  auto& remover = test.scene().CreateObject("remover").AddComponent<Remover>();
  test.engine().Frame(0.01f);
  Take();
  // The remover was made last, so its turn comes after both updates, and the removal calls close
  // the frame.
  remover.target = &doomed.gameObject();
  test.engine().Frame(0.01f);
  const Journal frame = Take();
  EXPECT_EQ(frame,
            (Journal{"doomed:Update", "killer:Update", "doomed:OnDisable", "doomed:OnDestroy"}))
      << "the doomed object still updates before the remover asked";
  EXPECT_EQ(test.engine().FindIncludingInactive("doomed"), nullptr);
  EXPECT_NE(test.engine().Find("killer"), nullptr);
}

TEST_F(EngineLifecycle, ObjectsMarkedForRemovalAreSkippedForTheRestOfTheFrame) {
  auto& remover = test.scene().CreateObject("remover").AddComponent<Remover>();
  Recorder& victim = Make("victim");
  test.engine().Frame(0.01f);
  Take();
  remover.target = &victim.gameObject();
  test.engine().Frame(0.01f);
  // Here the remover was made first: the victim is marked before its turn, so it gets no update
  // and only the removal calls.
  EXPECT_EQ(Take(), (Journal{"victim:OnDisable", "victim:OnDestroy"}));
}

// Whether a later component updates is decided when the walk reaches it:
// what an earlier update switches, off or back on, counts in the same frame.
TEST_F(EngineLifecycle, AnUpdateThatSwitchesALaterComponentCountsInTheSameFrame) {
  struct Case {
    const char* what;
    std::function<void(Recorder&)> prepare;  // before the frame
    std::function<void(Recorder&)> during;   // from the earlier update
    bool updates;
  };
  const std::vector<Case> cases = {
      {"object deactivated", {}, [](Recorder& r) { r.gameObject().SetActive(false); }, false},
      {"parent deactivated",
       {},
       [](Recorder& r) { r.gameObject().parent()->SetActive(false); },
       false},
      {"component disabled", {}, [](Recorder& r) { r.SetEnabled(false); }, false},
      {"object marked for removal",
       {},
       [](Recorder& r) { r.engine().Destroy(r.gameObject()); },
       false},
      {"object activated again", [](Recorder& r) { r.gameObject().SetActive(false); },
       [](Recorder& r) { r.gameObject().SetActive(true); }, true},
      {"component enabled again", [](Recorder& r) { r.SetEnabled(false); },
       [](Recorder& r) { r.SetEnabled(true); }, true},
  };
  for (const Case& c : cases) {
    Journal log;  // outlives the engine, whose teardown still reports
    testing_support::TestEngine own;
    auto& switcher = own.scene().CreateObject("switcher").AddComponent<Switcher>();
    GameObject& parent = own.scene().CreateObject("parent");
    auto& later = parent.CreateChild("later").AddComponent<Recorder>(&log, "later");
    own.engine().Frame(0.01f);
    if (c.prepare) c.prepare(later);
    // Lets the effect of prepare settle, so that the change during the next frame is the only new
    // one.
    own.engine().Frame(0.01f);
    log.clear();

    // The switcher was made first, so its update runs before the walk reaches later.
    switcher.act = [&] { c.during(later); };
    own.engine().Frame(0.01f);
    // Searches for the one line, because switching a component or removing it can write other
    // calls as well.
    const bool updated = std::find(log.begin(), log.end(), "later:Update") != log.end();
    EXPECT_EQ(updated, c.updates) << c.what;
    // A component that stays off must also miss the next frame; one that updated has nothing more
    // to show.
    if (c.updates) continue;
    log.clear();
    own.engine().Frame(0.01f);
    EXPECT_EQ(std::count(log.begin(), log.end(), "later:Update"), 0) << c.what << ", next frame";
  }
}

// The engine looks at its waiting components only after something may have
// made one due; whatever it was, the start comes in the next frame.
TEST_F(EngineLifecycle, AWaitingComponentStartsInTheFrameAfterItBecameDue) {
  struct Case {
    const char* what;
    std::function<void(Recorder&)> hold;     // keeps it waiting
    std::function<void(Recorder&)> release;  // between frames, after idle ones
  };
  const std::vector<Case> cases = {
      {"enabled", [](Recorder& r) { r.SetEnabled(false); },
       [](Recorder& r) { r.SetEnabled(true); }},
      {"object activated", [](Recorder& r) { r.gameObject().SetActive(false); },
       [](Recorder& r) { r.gameObject().SetActive(true); }},
      {"parent activated", [](Recorder& r) { r.gameObject().parent()->SetActive(false); },
       [](Recorder& r) { r.gameObject().parent()->SetActive(true); }},
  };
  for (const Case& c : cases) {
    Journal log;  // outlives the engine, whose teardown still reports
    testing_support::TestEngine own;
    GameObject& parent = own.scene().CreateObject("parent");
    auto& waiting = parent.CreateChild("waiting").AddComponent<Recorder>(&log, "waiting");
    // Held back before the first frame, so the start is still owed; the three idle frames give the
    // engine cause to stop looking at it.
    c.hold(waiting);
    own.Frames(3, 0.01f);
    c.release(waiting);
    log.clear();
    own.engine().Frame(0.01f);
    EXPECT_EQ(log, (Journal{"waiting:Start", "waiting:Update"})) << c.what;
  }
  // Made in the tap phase of a frame: it starts in the next one.
  GameObject& button = test.scene().CreateObject("button");
  button.AddComponent<MakesOnTap>().journal = &journal;
  test.Frames(2, 0.01f);
  // The tap is handled in the following frame, where it makes the component; that frame shows only
  // the waking calls.
  test.engine().Tap(button);
  test.engine().Frame(0.01f);
  EXPECT_EQ(Take(), (Journal{"made:Awake", "made:OnEnable"}));
  test.engine().Frame(0.01f);
  EXPECT_EQ(Take(), (Journal{"made:Start", "made:Update"}));
}

// Over many components (the lists keep a bit per component, 64 to a word)
// and through the closing up of holes, the due ones update in order.
TEST_F(EngineLifecycle, ManyComponentsKeepTheirTurnThroughRemovalsAndSwitches) {
  std::vector<Recorder*> made;
  for (int i = 0; i < 150; ++i) made.push_back(&Make(std::to_string(i)));
  test.engine().Frame(0.01f);
  Journal expected;
  for (int i = 0; i < 150; ++i) {
    // Of 150, the 50 multiples of 3 go; 14 of the others are multiples of 7 and are switched off,
    // which leaves 86 lines.
    if (i % 3 == 0) {
      test.engine().Destroy(made[i]->gameObject());
    } else if (i % 7 == 0) {
      made[i]->gameObject().SetActive(false);
    } else {
      expected.push_back(std::to_string(i) + ":Update");
    }
  }
  // The frame sweeps the removals; more than half gone closes the holes.
  for (int i = 1; i < 150; i += 3) test.engine().Destroy(made[i]->gameObject());
  // The second wave takes 50 more, with 7, 28 and other inactive ones among them, so 43 lines
  // stay. std::stoi reads the number before the colon and would throw on "last:Update", so that
  // line is added only afterwards.
  std::erase_if(expected, [](const std::string& line) { return std::stoi(line) % 3 == 1; });
  // After this frame made holds dangling pointers for the 100 removed recorders; the rest of the
  // test goes by expected alone.
  test.engine().Frame(0.01f);
  Take();
  // Joins after the removals to show that a newcomer still gets the last turn. It starts in the
  // next frame, and the one after is compared.
  Make("last");
  test.engine().Frame(0.01f);
  Take();
  test.engine().Frame(0.01f);
  expected.push_back("last:Update");
  EXPECT_EQ(Take(), expected);
}

TEST_F(EngineLifecycle, RemovingAtOnceCallsDestroyWithoutWaiting) {
  Recorder& parent = Make("parent");
  Make("child", &parent.gameObject());
  Take();
  test.engine().DestroyImmediate(parent.gameObject());
  // The whole tree is switched off first and then destroyed, parent before child in both passes.
  EXPECT_EQ(Take(), (Journal{"parent:OnDisable", "child:OnDisable", "parent:OnDestroy",
                             "child:OnDestroy"}));
  EXPECT_EQ(test.engine().FindIncludingInactive("child"), nullptr);
}

TEST_F(EngineLifecycle, RemovalsAskedForWhileASceneGoesAreDroppedWithIt) {
  test.engine().RegisterScene(1, {"next", {}});
  GameObject& tidy = test.scene().CreateObject("tidy");
  tidy.AddComponent<Tidy>();
  tidy.CreateChild("spark");
  // Leaving the scene switches tidy off, and its OnDisable asks to remove spark, which goes with
  // the scene anyway. That request must not last into the frame below.
  test.engine().LoadScene(1);
  test.engine().Frame(0.01f);  // sweeps; must not touch the gone scene
  EXPECT_EQ(test.engine().FindIncludingInactive("spark"), nullptr);
}

TEST_F(EngineLifecycle, TemplateCopiesAreDeepAndRemapInsideReferencesOnly) {
  GameObject& outside = test.scene().CreateObject("outside");
  auto original = engine::Engine::CreateTemplate("enemy");
  original->transform.position = {3, 4, 0};
  auto& rootRecorder = original->AddComponent<Recorder>(&journal, "copy-root");
  GameObject& weapon = original->CreateChild("weapon");
  auto& weaponRecorder = weapon.AddComponent<Recorder>(&journal, "copy-weapon");
  weapon.SetActive(false);
  // Two references point inside the template and the third points outside, so one copy shows both
  // outcomes.
  rootRecorder.partner = &weapon;
  rootRecorder.partnerRecorder = &weaponRecorder;
  weaponRecorder.partner = &outside;
  EXPECT_TRUE(journal.empty()) << "templates receive no calls";

  GameObject& copy = test.engine().Instantiate(*original, &outside);
  EXPECT_EQ(copy.parent(), &outside);
  EXPECT_EQ(copy.transform.position, (engine::Vector3{3, 4, 0}));
  GameObject* copiedWeapon = copy.FindChild("weapon");
  ASSERT_NE(copiedWeapon, nullptr);
  EXPECT_FALSE(copiedWeapon->activeSelf());

  auto* copiedRoot = copy.GetComponent<Recorder>();
  auto* copiedWeaponRecorder = copiedWeapon->GetComponent<Recorder>();
  // Without RemapReferences these two would still point into the template.
  EXPECT_EQ(copiedRoot->partner, copiedWeapon);
  EXPECT_EQ(copiedRoot->partnerRecorder, copiedWeaponRecorder);
  EXPECT_EQ(copiedWeaponRecorder->partner, &outside) << "outside references stay";
  EXPECT_EQ(copiedRoot->label, "copy-root") << "field values are copied";
  // Only the active part of the copy wakes.
  EXPECT_EQ(Take(), (Journal{"copy-root:Awake", "copy-root:OnEnable"}));
}

TEST_F(EngineLifecycle, TapsReachButtonsAndComponentsUnlessAPanelGroupRefuses) {
  GameObject& panel = test.scene().CreateObject("panel");
  auto& group = panel.AddComponent<engine::PanelGroup>();
  GameObject& buttonObject = panel.CreateChild("button");
  auto& button = buttonObject.AddComponent<engine::Button>();
  buttonObject.AddComponent<Recorder>(&journal, "button");
  int clicks = 0;
  // The handlers add 1 and 10, so the sum tells which ran: 11 for both, 10 for the second alone.
  const auto id = button.AddListener([&] { ++clicks; });
  button.AddListener([&] { clicks += 10; });
  test.engine().Frame(0.01f);
  Take();

  test.engine().Tap(buttonObject);
  test.engine().Frame(0.01f);
  EXPECT_EQ(clicks, 11);
  EXPECT_EQ(Take(), (Journal{"button:OnTapped", "button:Update"}));

  button.RemoveListener(id);
  group.blocksTouches = false;
  test.engine().Tap(buttonObject);
  test.engine().Frame(0.01f);
  // Touches are let through again, so that this time interactable alone has to refuse the tap.
  group.blocksTouches = true;
  group.interactable = false;
  test.engine().Tap(buttonObject);
  test.engine().Frame(0.01f);
  EXPECT_EQ(clicks, 11) << "a panel group that refuses input swallows the tap";

  group.interactable = true;
  test.engine().Tap(buttonObject);
  test.engine().Frame(0.01f);
  // 11 + 10 = 21: only the second handler is left, and the two refused taps were dropped, not kept
  // for later.
  EXPECT_EQ(clicks, 21) << "the removed handler stays removed";
}

TEST_F(EngineLifecycle, QuitCallsReachActiveObjectsOnly) {
  Make("awake");
  Make("asleep").gameObject().SetActive(false);
  Take();
  test.engine().Quit();
  // No frame runs in between: Quit itself makes the calls.
  EXPECT_EQ(Take(), (Journal{"awake:OnApplicationQuit"}));
  EXPECT_TRUE(test.engine().quitRequested());
}

TEST_F(EngineLifecycle, StartsOfOneFrameRunByExecutionOrder) {
  test.scene().CreateObject("late").AddComponent<Late>(&journal, "late");
  Make("early");
  Take();
  test.engine().Frame(0.01f);
  EXPECT_EQ(Take(), (Journal{"early:Start", "late:Start", "late:Update", "early:Update"}));
}

TEST_F(EngineLifecycle, LookUpsFindActiveObjectsByNameTagAndType) {
  Recorder& a = Make("twin");
  a.gameObject().SetActive(false);
  Recorder& b = Make("twin");
  b.gameObject().set_tag("Enemy");
  Make("other").gameObject().set_tag("Enemy");
  // Both are named twin and a is older: Find passes over it because it is inactive, while the
  // look-up below takes it as the first of the two.
  EXPECT_EQ(test.engine().Find("twin"), &b.gameObject());
  EXPECT_EQ(test.engine().FindIncludingInactive("twin"), &a.gameObject());
  EXPECT_EQ(test.engine().FindGameObjectsWithTag("Enemy").size(), 2u);
  EXPECT_EQ(test.engine().FindObjectOfType<Recorder>(), &b);
  GameObject& parent = test.scene().CreateObject("parent");
  parent.CreateChild("off").SetActive(false);
  GameObject& on = parent.CreateChild("on");
  EXPECT_EQ(parent.FirstActiveChild(), &on);
  EXPECT_EQ(test.scene().roots().front()->FindPath(""), test.scene().roots().front().get());
}

}  // namespace
