/*
 * Runs the game: it owns the active scene and the one kept across scenes, wakes, starts, updates
 * and removes their components, and moves time on. Frame drives it all in a fixed order: scene
 * loading, physics, taps, starts, updates, routines, then removals. Objects join through
 * RegisterTree or MakeActive, which list their components before waking them, and leave through
 * TearDown, which clears the raw pointers held in those lists before the memory goes. Callbacks
 * may create, switch or remove objects in the middle of a pass, so many loops go by index and look
 * at the state again after each call.
 */
#include "platform/Engine.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "platform/Button.h"
#include "platform/DiskFiles.h"
#include "platform/PanelGroup.h"
#include "platform/ReferenceMap.h"
#include "platform/UnavailableAdService.h"

namespace engine {
namespace {

// Summed frame times can fall a hair short of a full step through rounding; without this slack
// that step would slip into the next frame.
constexpr double kStepTolerance = 1e-9;

// An object counts as within itself, which is how ForgetPending drops the root of a tree along
// with what is below it.
bool IsWithin(const GameObject& object, const GameObject& ancestor) {
  for (const GameObject* o = &object; o != nullptr; o = o->parent())
    if (o == &ancestor) return true;
  return false;
}

}  // namespace

Engine::Engine(EngineSetup setup)
    : dataDir_(std::move(setup.dataDir)),
      files_(setup.files != nullptr
                 ? std::move(setup.files)
                 : std::make_shared<DiskFiles>(setup.durableWrites ? Durability::Flushed
                                                                   : Durability::Unflushed)),
      writer_(std::make_unique<BackgroundWriter>(setup.files != nullptr
                                                     ? BackgroundWriter::Mode::Inline
                                                     : BackgroundWriter::Mode::Thread)),
      clock_(std::move(setup.clock)),
      audio_(std::move(setup.audio)),
      ads_(std::move(setup.ads)),
      random_(setup.seed),
      routines_(log_),
      physicsWorld_(std::make_unique<PhysicsWorld>()) {
  assert(clock_ && audio_ && "an engine needs a clock and an audio backend");
  if (!ads_) ads_ = std::make_unique<UnavailableAdService>();
  // Made in the body because it takes the log, the file store and the writer, which have to exist
  // first.
  preferences_ = std::make_unique<PreferenceStore>(dataDir_ / "preferences.json", log_, *files_,
                                                   writer_.get());
  // Live from the start, unlike a loaded scene, which MakeActive makes live. TearDown sends
  // OnDisable only to objects of a live scene.
  persistent_ = std::make_unique<Scene>(*this, -1, "kept across scenes");
  persistent_->live_ = true;
}

Engine::~Engine() {
  // Both scenes are torn down before either is freed, so an OnDestroy in one can still reach
  // objects of the other.
  for (Scene* scene : {active_.get(), persistent_.get()}) {
    if (scene == nullptr) continue;
    for (const auto& root : scene->roots()) TearDown(*root);
  }
  active_.reset();
  persistent_.reset();
  // What the components wrote as they went reaches the disk before the
  // files and the preferences they wrote through go.
  writer_->Drain();
}

// ---- scenes

void Engine::RegisterScene(int number, SceneDefinition definition) {
  // A second definition under the same number replaces the first. A load under way looks its
  // definition up again each frame, so it would go on with the new steps.
  scenes_[number] = std::move(definition);
}

std::unique_ptr<Scene> Engine::BuildScene(int number) {
  // An unregistered number makes at() throw std::out_of_range.
  const SceneDefinition& definition = scenes_.at(number);
  auto scene = std::make_unique<Scene>(*this, number, definition.name);
  for (const auto& step : definition.buildSteps) step(*scene);
  return scene;
}

void Engine::LoadScene(int number) {
  // The new scene is built in full before the old one is torn down. The old scene's objects are
  // gone when this returns, so the caller must not touch them afterwards.
  MakeActive(BuildScene(number));
}

std::shared_ptr<const SceneLoad> Engine::LoadSceneAsync(int number) {
  assert(HasScene(number));
  auto load = std::make_shared<SceneLoad>(number);
  // Nothing is built yet: loads wait in a queue and advance one at a time in the order asked for.
  // The queue shares ownership, so the caller may drop the handle without ending the load.
  loads_.push_back(load);
  return load;
}

// Runs at most one build step a frame, for the load at the front. With four steps, progress reads
// 0.25, 0.5 and 0.75 after the first three frames; the fourth runs the last step and goes straight
// on to make the scene active. A definition without steps becomes active the first time round.
void Engine::AdvanceSceneLoads() {
  if (loads_.empty()) return;
  SceneLoad& load = *loads_.front();
  const SceneDefinition& definition = scenes_.at(load.sceneNumber_);
  if (!load.scene_)
    load.scene_ = std::make_unique<Scene>(*this, load.sceneNumber_, definition.name);
  const std::size_t total = definition.buildSteps.size();
  if (load.stepsDone_ < total) definition.buildSteps[load.stepsDone_++](*load.scene_);
  if (load.stepsDone_ < total) {
    load.progress_ = static_cast<float>(load.stepsDone_) / static_cast<float>(total);
    return;
  }
  // This copy keeps the load alive once the queue lets go of it. Progress 1 and done are set after
  // MakeActive, so an Awake in the new scene still sees the load unfinished.
  std::shared_ptr<SceneLoad> finished = loads_.front();
  loads_.pop_front();
  MakeActive(std::move(finished->scene_));
  finished->progress_ = 1;
  finished->done_ = true;
}

void Engine::MakeActive(std::unique_ptr<Scene> scene) {
  if (active_) {
    for (const auto& root : active_->roots()) TearDown(*root);
    active_.reset();
  }
  active_ = std::move(scene);
  active_->live_ = true;
  // Everything is registered before anything wakes, so that Awake can find
  // the whole scene.
  std::vector<GameObject*> roots;
  // The roots are copied out because an Awake may add roots to the scene or move one to the kept
  // scene, which would upset a loop over the scene's own list.
  for (const auto& root : active_->roots()) roots.push_back(root.get());
  for (GameObject* root : roots) RegisterObjects(*root, Joining::Loaded);
  // Inactive roots are registered as well, but their Awake waits until something switches them on.
  for (GameObject* root : roots)
    if (root->activeInHierarchy()) PropagateActivation(*root, true);
}

void Engine::DontDestroyOnLoad(GameObject& object) {
  // The whole tree moves, even when a child is passed in. Templates, which have no scene, and
  // objects already kept are left as they are.
  GameObject* root = &object;
  while (root->parent() != nullptr) root = root->parent();
  Scene* from = root->scene();
  if (from == nullptr || from == persistent_.get()) return;
  std::unique_ptr<GameObject> moved = from->ReleaseRoot(*root);
  persistent_->roots_.push_back(std::move(moved));
  root->SetSceneRecursive(persistent_.get());
  // Kept objects come after the active scene in a walk, so the move changes the order in the tag
  // lists.
  Moved(*root);
}

std::unique_ptr<GameObject> Engine::CreateTemplate(std::string name) {
  // A template belongs to no scene and is owned by whoever holds the pointer; Instantiate makes
  // live copies of it.
  return std::make_unique<GameObject>(std::move(name));
}

// ---- objects

std::unique_ptr<GameObject> Engine::CloneTree(const GameObject& original, ReferenceMap& map,
                                              std::vector<Component*>& copies) {
  auto copy = std::make_unique<GameObject>(original.name());
  copy->set_tag(original.tag());
  copy->transform = original.transform;
  copy->components_.reserve(original.components_.size());
  copy->children_.reserve(original.children_.size());
  // The map pairs each original object and component with its copy. References are put right by
  // Instantiate after the whole tree is cloned, since a component may point to one that is copied
  // later.
  map.Add(&original, copy.get());
  for (const auto& component : original.components()) {
    std::unique_ptr<Component> clone = component->Clone();
    assert(clone && "this component cannot be copied");
    map.Add(component.get(), clone.get());
    copies.push_back(clone.get());
    copy->Attach(std::move(clone));
  }
  for (const auto& child : original.children()) copy->AdoptChild(CloneTree(*child, map, copies));
  // The object's own switch is copied, not whether a parent had it inactive, so the copy of an
  // active child of an inactive parent can wake in its new place.
  if (!original.activeSelf()) copy->SetActive(false);
  return copy;
}

GameObject& Engine::Instantiate(const GameObject& original, GameObject* parent) {
  // The map and the list keep their room from one copy to the next. They
  // are done with before the copy joins the scene, so a copy made from a
  // callback as this one wakes finds them free.
  cloneMap_.Clear();
  cloneCopies_.clear();
  std::unique_ptr<GameObject> copy = CloneTree(original, cloneMap_, cloneCopies_);
  for (Component* component : cloneCopies_) component->RemapReferences(cloneMap_);
  // Taken before the pointer is moved away; the object itself stays where it is in memory.
  GameObject& result = *copy;
  if (parent != nullptr) {
    parent->AdoptChild(std::move(copy));
  } else {
    assert(active_ && "there is no scene to put the copy in");
    active_->AdoptRoot(std::move(copy));
  }
  return result;
}

// Marks the whole tree now and leaves the removal to SweepRemovals at the end of the frame. Until
// then the object exists and Find can still return it. Destroying it again, or destroying a child
// of a marked tree, does nothing.
void Engine::Destroy(GameObject& object) {
  if (object.removalPending_) return;
  std::function<void(GameObject&)> mark = [&](GameObject& o) {
    o.removalPending_ = true;
    for (const auto& component : o.components_) {
      component->ownerRemovalPending_ = true;
      // With the mark set, RunsThisFrame is false for the component, so it is no longer due for
      // updates.
      component->RefreshDue();
    }
    for (const auto& child : o.children_) mark(*child);
  };
  mark(object);
  pendingRemovals_.push_back(&object);
}

void Engine::DestroyImmediate(GameObject& object) {
  assert(object.scene() != nullptr && "templates are removed by their owner");
  // The calls run while the object still hangs in its tree, so OnDisable and OnDestroy can reach
  // its parents. Once this method returns, the reference passed in is dead.
  TearDown(object);
  Scene* scene = object.scene();
  std::unique_ptr<GameObject> doomed = object.parent() != nullptr
                                           ? object.parent()->ReleaseChild(object)
                                           : scene->ReleaseRoot(object);
  doomed.reset();
}

// Goes over the tree twice: first OnDisable for all that is active, then OnDestroy with each
// parent before its children. The object is not freed here; the caller does that.
void Engine::TearDown(GameObject& object) {
  if (object.scene() != nullptr && object.scene()->live()) DisableTree(object);
  std::function<void(GameObject&)> destroy = [&](GameObject& o) {
    tags_.Remove(o);
    for (std::size_t i = 0; i < o.components_.size(); ++i) {
      Component& c = *o.components_[i];
      // The flag, set before the callback, keeps a component from getting OnDestroy twice if a
      // callback tears down part of the same tree.
      if (c.destroyed_) continue;
      c.destroyed_ = true;
      routines_.StopOwnedBy(c);
      // A component that never woke gets no OnDestroy.
      if (c.awoken_) c.OnDestroy();
      registry_.Remove(c);
      // Only the classes with the call were listed (see Register); the
      // search of a list of every updater finds nothing for the others.
      if (c.Receives(Component::kUpdate)) updaters_.Remove(c);
      if (c.Receives(Component::kFixedUpdate)) fixedUpdaters_.Remove(c);
      if (!c.started_) {
        std::erase(pendingStarts_, &c);
        // Blanked rather than erased: RunStarts may be going through this list by index, and a
        // shift would make it skip a component.
        std::replace(startsDue_.begin(), startsDue_.end(), &c, static_cast<Component*>(nullptr));
      }
    }
    for (std::size_t i = 0; i < o.children_.size(); ++i) destroy(*o.children_[i]);
  };
  destroy(object);
  // Last, so that what the calls above asked for inside the tree is dropped too.
  ForgetPending(object);
}

// Taps and removals are queued as raw pointers, so entries inside the tree must go before it is
// freed.
void Engine::ForgetPending(const GameObject& object) {
  auto inside = [&](GameObject* o) { return IsWithin(*o, object); };
  std::erase_if(pendingTaps_, inside);
  std::erase_if(pendingRemovals_, inside);
}

void Engine::VisitObjects(const std::function<bool(GameObject&)>& visit) const {
  // The visitor returns false to end the walk, as the one in Find does.
  Walk(visit);
}

GameObject* Engine::Find(std::string_view name) const {
  GameObject* found = nullptr;
  // Gives the first match in walk order, with the active scene ahead of the kept objects, or null
  // when there is none.
  Walk([&](GameObject& o) {
    if (o.activeInHierarchy() && o.name() == name) found = &o;
    return found == nullptr;
  });
  return found;
}

GameObject* Engine::FindIncludingInactive(std::string_view name) const {
  GameObject* found = nullptr;
  Walk([&](GameObject& o) {
    if (o.name() == name) found = &o;
    return found == nullptr;
  });
  return found;
}

std::vector<GameObject*> Engine::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> found;
  FindGameObjectsWithTag(tag, found);
  return found;
}

void Engine::FindGameObjectsWithTag(std::string_view tag, std::vector<GameObject*>& found) const {
  found.clear();
  // The tag lists hold inactive objects too, so switching an object on or off leaves them valid;
  // the filter is applied here at each call.
  for (GameObject* o : TaggedObjects(tag))
    if (o->activeInHierarchy()) found.push_back(o);
}

// Walks the scenes when the tag has no list yet and stores the result. The reference is into the
// store, so use it before objects join, leave or change tag.
const std::vector<GameObject*>& Engine::TaggedObjects(std::string_view tag) const {
  if (const std::vector<GameObject*>* known = tags_.Find(tag)) return *known;
  std::vector<GameObject*> tagged;
  Walk([&](GameObject& o) {
    if (o.tag() == tag) tagged.push_back(&o);
    return true;
  });
  return tags_.Store(tag, std::move(tagged));
}

void Engine::Retag(GameObject& object, std::string_view tag) {
  tags_.Remove(object);
  // The object's place under this tag depends on walk order, so the list is dropped and built
  // afresh when next asked for.
  tags_.Invalidate(tag);
}

void Engine::Moved(const GameObject& object) {
  // Only the order has changed, but it may have done so for the tag of each object in the tree.
  tags_.Invalidate(object.tag());
  for (const auto& child : object.children_) Moved(*child);
}

std::vector<GameObject*> Engine::Roots() const {
  std::vector<GameObject*> roots;
  for (Scene* scene : {active_.get(), persistent_.get()}) {
    if (scene == nullptr) continue;
    for (const auto& root : scene->roots()) roots.push_back(root.get());
  }
  return roots;
}

// ---- lifecycle

void Engine::OnAttached(Component& component) {
  // Listed even when the object is inactive; Awake then comes with the first activation.
  Register(component);
  if (component.gameObject().activeInHierarchy()) ActivateComponent(component);
}

void Engine::Register(Component& component) {
  // RunStarts passes over components created in the current frame: one attached during an update
  // in frame 10 starts in frame 11.
  component.createdFrame_ = time_.frameCount_;
  component.registrationOrder_ = ++registrations_;
  registry_.Add(component);
  const bool due = RunsThisFrame(component);
  if (component.Receives(Component::kUpdate)) updaters_.Add(component, due);
  if (component.Receives(Component::kFixedUpdate)) fixedUpdaters_.Add(component, due);
  // Start gates Update and FixedUpdate; a component without any of the three
  // has nothing to wait for.
  if (component.frameCalls_ != 0) {
    pendingStarts_.push_back(&component);
    startsMayBeDue_ = true;
  }
}

void Engine::RegisterTree(GameObject& object) {
  // A copy added at the end of the active scene (enemies, numbers, souls:
  // the last root, or the last child of parents that are all last) comes
  // last in the walk before the kept objects: the tag lists take it in there
  // instead of being walked again.
  bool last = active_ != nullptr && object.scene() == active_.get();
  // Climbs from the object to its root; a single ancestor that is not the last child means objects
  // follow this tree in the walk.
  const GameObject* top = &object;
  for (; last && top->parent() != nullptr; top = top->parent())
    last = top->parent()->children().back().get() == top;
  last = last && !active_->roots().empty() && active_->roots().back().get() == top;
  // A scene that is neither active nor kept is not part of the walk, so its objects have no place
  // to be found in the tag lists.
  const bool walked = object.scene() == active_.get() || object.scene() == persistent_.get();
  RegisterObjects(object, last ? Joining::Appended : walked ? Joining::Placed : Joining::Loaded);
  if (object.activeInHierarchy()) PropagateActivation(object, true);
}

// Children join in the same way as their parent, and a parent registers before its children.
void Engine::RegisterObjects(GameObject& object, Joining joining) {
  switch (joining) {
    case Joining::Appended:
      tags_.InsertBefore(object, persistent_.get());
      break;
    // Enemies join under their spawn point, in the middle of the walk: a
    // walk over the whole scene at each of them was dearer than finding
    // their place among the few of their tag.
    case Joining::Placed:
      tags_.InsertInOrder(
          object, [this](const GameObject& a, const GameObject& b) { return WalksBefore(a, b); });
      break;
    case Joining::Loaded:
      tags_.Invalidate(object.tag());
      break;
  }
  for (const auto& c : object.components_) Register(*c);
  for (const auto& child : object.children_) RegisterObjects(*child, joining);
}

// Tells whether a comes before b in a walk: parents before children, siblings in list order, the
// active scene before the kept one. For two equal objects it is false, as a sorting order needs.
bool Engine::WalksBefore(const GameObject& a, const GameObject& b) const {
  // The chains from each root down to the object.
  auto chain = [](const GameObject& object) {
    std::vector<const GameObject*> objects;
    for (const GameObject* o = &object; o != nullptr; o = o->parent()) objects.push_back(o);
    std::reverse(objects.begin(), objects.end());
    return objects;
  };
  const std::vector<const GameObject*> ca = chain(a);
  const std::vector<const GameObject*> cb = chain(b);
  auto indexAmong = [](const auto& siblings, const GameObject* object) {
    const auto at = std::find_if(siblings.begin(), siblings.end(),
                                 [&](const auto& sibling) { return sibling.get() == object; });
    return at - siblings.begin();
  };
  if (ca.front() != cb.front()) {
    const Scene* sa = ca.front()->scene();
    const Scene* sb = cb.front()->scene();
    if (sa != sb) return sa == active_.get();
    return indexAmong(sa->roots(), ca.front()) < indexAmong(sa->roots(), cb.front());
  }
  // The roots are the same here, so the comparison starts one level down. For root/spawn/first and
  // root/spawn/second it stops at depth 2, and the places of the two under spawn decide.
  std::size_t depth = 1;
  while (depth < ca.size() && depth < cb.size() && ca[depth] == cb[depth]) ++depth;
  // An ancestor comes before its descendants.
  if (depth == ca.size()) return depth < cb.size();
  if (depth == cb.size()) return false;
  const auto& siblings = ca[depth - 1]->children();
  return indexAmong(siblings, ca[depth]) < indexAmong(siblings, cb[depth]);
}

void Engine::PropagateActivation(GameObject& object, bool active) {
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    if (active) {
      ActivateComponent(*object.components_[i]);
    } else {
      DeactivateComponent(*object.components_[i]);
    }
    // A callback may have switched the object back; what follows is then
    // handled by that switch.
    if (object.activeInHierarchy() != active) return;
  }
  for (std::size_t i = 0; i < object.children_.size(); ++i) {
    GameObject& child = *object.children_[i];
    // A child switched off by itself was inactive before and stays so; its whole branch is passed
    // over.
    if (child.activeSelf()) PropagateActivation(child, active);
    if (object.activeInHierarchy() != active) return;
  }
}

// Unlike PropagateActivation, this does not stop when a callback switches the object, since the
// tree is going anyway. The enableCalled_ flag keeps a component from getting OnDisable twice in a
// row.
void Engine::DisableTree(GameObject& object) {
  if (!object.activeInHierarchy()) return;
  for (std::size_t i = 0; i < object.components_.size(); ++i)
    DeactivateComponent(*object.components_[i]);
  for (std::size_t i = 0; i < object.children_.size(); ++i) DisableTree(*object.children_[i]);
}

void Engine::ActivateComponent(Component& component) {
  if (component.destroyed_ || !component.gameObject().activeInHierarchy()) return;
  // Awake runs once in a component's life, even if it is disabled. The flag is set before the
  // call, so an activation from inside Awake does not repeat it.
  if (!component.awoken_) {
    component.awoken_ = true;
    component.Awake();
    // Awake may have destroyed the component or switched its object off, and OnEnable must not
    // follow then.
    if (component.destroyed_ || !component.gameObject().activeInHierarchy()) return;
  }
  if (component.enabled_ && !component.enableCalled_) {
    component.enableCalled_ = true;
    component.OnEnable();
  }
}

void Engine::DeactivateComponent(Component& component) {
  // OnDisable answers an earlier OnEnable; a component that had none is left uncalled, though its
  // routines are stopped all the same.
  if (component.enableCalled_) {
    component.enableCalled_ = false;
    component.OnDisable();
  }
  routines_.StopOwnedBy(component);
}

// ---- the loop

void Engine::Frame(float realSeconds) {
  if (quitRequested_) return;
  // Before the frame's count moves on: a scene made active here joined in
  // the frame before, so its starts are due in this one.
  AdvanceSceneLoads();
  ++time_.frameCount_;
  writer_->Deliver();
  time_.unscaledDeltaTime_ = realSeconds;
  // At a time scale of 0, game time and physics stand still, while taps, starts and updates go on
  // with a delta of 0.
  time_.deltaTime_ = realSeconds * time_.timeScale_;
  time_.unscaledTime_ += realSeconds;
  time_.time_ += time_.deltaTime_;

  // Starts come before updates so that a component can get its first Update in the frame it
  // starts. Removals come last, so objects passed to Destroy hold until the other passes are over.
  RunPhysicsSteps();
  DeliverTaps();
  RunStarts();
  RunUpdates();
  routines_.ResumeDue(time_.time_, time_.frameCount_);
  SweepRemovals();
}

// Turns uneven frames into equal steps and carries the rest over: a frame worth two and a half
// steps runs two and leaves half a step for the next.
void Engine::RunPhysicsSteps() {
  const float frameDelta = time_.deltaTime_;
  physicsAccumulator_ += frameDelta;
  int steps = 0;
  // FixedUpdate reads the fixed step as its delta time; the frame's own value is put back after
  // the loop.
  time_.deltaTime_ = Time::kFixedDeltaTime;
  while (physicsAccumulator_ + kStepTolerance >= Time::kFixedDeltaTime) {
    // After a long stall the remaining backlog is dropped. Otherwise the catching up could make
    // the next frame long too, and so on.
    if (steps == kMaxPhysicsStepsPerFrame) {
      physicsAccumulator_ = 0;
      break;
    }
    physicsAccumulator_ -= Time::kFixedDeltaTime;
    ++steps;
    const std::size_t count = fixedUpdaters_.size();
    fixedUpdaters_.ForEachDue(count, [](Component& c) { c.FixedUpdate(); });
    physicsWorld_->Step(Time::kFixedDeltaTime);
  }
  time_.deltaTime_ = frameDelta;
}

void Engine::Tap(GameObject& object) {
  // Waits for DeliverTaps in the frame; TearDown takes the entry out if the object goes first.
  pendingTaps_.push_back(&object);
}

bool Engine::AcceptsTouch(const GameObject& object) {
  if (!object.activeInHierarchy() || object.removalPending()) return false;
  // A single group that refuses, on the object or on any parent, is enough to block the touch.
  for (const GameObject* o = &object; o != nullptr; o = o->parent()) {
    if (const PanelGroup* group = o->GetComponent<PanelGroup>()) {
      if (!group->interactable || !group->blocksTouches) return false;
    }
  }
  return true;
}

void Engine::DeliverTaps() {
  while (!pendingTaps_.empty()) {
    GameObject& object = *pendingTaps_.front();
    // Taken off the queue before its callbacks run, so a tap they queue goes to the back and is
    // delivered in this same frame.
    pendingTaps_.erase(pendingTaps_.begin());
    if (!AcceptsTouch(object)) continue;
    for (Button* button : object.GetComponents<Button>()) {
      if (button->isActiveAndEnabled() && button->interactable) button->Click();
    }
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
      Component& c = *object.components_[i];
      // Checked for each component, since a click or an earlier OnTapped may have asked for the
      // object's removal.
      if (c.isActiveAndEnabled() && !object.removalPending_) c.OnTapped();
    }
  }
}

void Engine::RunStarts() {
  // Most of the waiting components sit on inactive objects; the list is
  // looked at again only once one of them may have become due.
  if (!startsMayBeDue_) return;
  startsMayBeDue_ = false;
  startsDue_.clear();
  for (Component* c : pendingStarts_) {
    if (c->createdFrame_ >= time_.frameCount_) {
      startsMayBeDue_ = true;  // due from the next frame on
      continue;
    }
    // Components that are inactive or disabled stay on the waiting list; RefreshDue has the list
    // looked at again when that may have changed.
    if (c->isActiveAndEnabled() && !c->ownerRemovalPending_) startsDue_.push_back(c);
  }
  if (startsDue_.empty()) return;
  // Done before the first Start runs, because a Start may attach components and so add to the
  // waiting list.
  std::erase_if(pendingStarts_, [&](Component* c) {
    return std::find(startsDue_.begin(), startsDue_.end(), c) != startsDue_.end();
  });
  // Stable, so components of equal execution order start in the order they were registered.
  std::stable_sort(startsDue_.begin(), startsDue_.end(), [](Component* a, Component* b) {
    return a->ExecutionOrder() < b->ExecutionOrder();
  });
  for (std::size_t i = 0; i < startsDue_.size(); ++i) {
    Component* c = startsDue_[i];
    // Null marks a component that TearDown removed while an earlier Start was running.
    if (c == nullptr || c->started_) continue;
    c->started_ = true;
    // With started_ set the component may count as due, in time for RunUpdates later in this
    // frame.
    RefreshDue(*c);
    c->Start();
  }
  startsDue_.clear();
}

void Engine::RunUpdates() {
  const std::size_t count = updaters_.size();
  updaters_.ForEachDue(count, [](Component& c) { c.Update(); });
}

void Engine::RefreshDue(const Component& component) {
  // Whatever changed may have made a waiting component ready to start.
  if (!component.started_) startsMayBeDue_ = true;
  const bool due = RunsThisFrame(component);
  if (component.Receives(Component::kUpdate)) updaters_.SetDue(component, due);
  if (component.Receives(Component::kFixedUpdate)) fixedUpdaters_.SetDue(component, due);
}

bool Engine::RunsThisFrame(const Component& component) {
  return component.started_ && component.enabled_ && component.ownerActive_ &&
         !component.ownerRemovalPending_;
}

void Engine::SweepRemovals() {
  // An OnDestroy may queue further removals, so this goes on until the queue is empty. Each entry
  // leaves the queue before its object is freed.
  while (!pendingRemovals_.empty()) {
    GameObject* object = pendingRemovals_.front();
    pendingRemovals_.erase(pendingRemovals_.begin());
    DestroyImmediate(*object);
  }
  registry_.Compact();
  updaters_.Compact();
  fixedUpdaters_.Compact();
}

void Engine::Quit() {
  if (quitRequested_) return;
  // Components registered by these callbacks lie beyond the count and are not told. Removed ones
  // leave null entries, hence the check below.
  const std::size_t count = registry_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = registry_[i];
    if (c != nullptr && c->awoken_ && c->owner_->activeInHierarchy()) c->OnApplicationQuit();
  }
  // Comes after the callbacks, so that writes they queued are finished too.
  writer_->Drain();
  quitRequested_ = true;
}

}  // namespace engine
