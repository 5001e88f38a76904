#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/AdService.h"
#include "platform/AudioBackend.h"
#include "platform/BackgroundWriter.h"
#include "platform/ComponentList.h"
#include "platform/FileStore.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PhysicsWorld.h"
#include "platform/PreferenceStore.h"
#include "platform/Presentation.h"
#include "platform/Random.h"
#include "platform/ReferenceMap.h"
#include "platform/RoutineScheduler.h"
#include "platform/Scene.h"
#include "platform/SceneLoad.h"
#include "platform/TagIndex.h"
#include "platform/Time.h"
#include "platform/WallClock.h"

namespace engine {

// What an engine runs on. The engine owns everything handed to it.
struct EngineSetup {
  std::filesystem::path dataDir;
  std::unique_ptr<WallClock> clock;
  std::unique_ptr<AudioBackend> audio;
  std::unique_ptr<AdService> ads;
  uint64_t seed = 1;
  // Off for a data folder that is thrown away after a simulated session:
  // files are still replaced atomically, but nothing waits for the disk.
  bool durableWrites = true;
  // Where the data folder's files live, when not on the disk (then
  // durableWrites has no say). Shared: it may outlive the engine. Files on
  // the disk are written on the engine's writer thread; files held here are
  // written at once, on the main loop.
  std::shared_ptr<FileStore> files = nullptr;
};

// The 2D game platform: scenes of objects and components, the frame loop,
// time, routines, taps, and the services (preferences, clock, random, log,
// audio, ads), and the 2D physics. One frame runs: the scene loads, the
// physics steps due (each: the fixed updates, the physics world's step, then
// the trigger calls it found), the taps that arrived, the starts due, the
// updates, the routines due, then the removals asked for during the frame.
class Engine {
 public:
  // Physics steps past this many in one frame are dropped, so that a long
  // stall cannot snowball into ever longer frames.
  static constexpr int kMaxPhysicsStepsPerFrame = 1000;

  explicit Engine(EngineSetup setup);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  // Removes every scene: OnDisable and OnDestroy run.
  ~Engine();

  Time& time() { return time_; }
  const Time& time() const { return time_; }
  PreferenceStore& preferences() { return *preferences_; }
  WallClock& clock() { return *clock_; }
  Random& random() { return random_; }
  Log& log() { return log_; }
  AudioBackend& audio() { return *audio_; }
  AdService& ads() { return *ads_; }
  // The bodies and colliders of the running scenes; lives as long as the engine.
  PhysicsWorld& physics() { return *physicsWorld_; }
  const PhysicsWorld& physics() const { return *physicsWorld_; }
  const std::filesystem::path& dataDir() const { return dataDir_; }
  // Where the files of the data folder are read and written.
  FileStore& files() const { return *files_; }
  // The frame rate and the effects the game asks of the front end.
  Presentation& presentation() { return presentation_; }
  const Presentation& presentation() const { return presentation_; }
  // Where writes of those files go so that no frame waits for them; the
  // preferences write through it. Its completions are delivered at the
  // start of every frame, and it is drained at quit and when the engine ends.
  BackgroundWriter& writer() { return *writer_; }

  // ---- scenes
  void RegisterScene(int number, SceneDefinition definition);
  bool HasScene(int number) const { return scenes_.count(number) != 0; }
  // Builds scene `number` at once and makes it the active scene.
  void LoadScene(int number);
  // Builds scene `number` one step a frame, each as a frame begins; the
  // frame that runs its last step makes it the active scene at once, so
  // that its objects start and update before the frame ends and nothing
  // of it is drawn unstarted.
  std::shared_ptr<const SceneLoad> LoadSceneAsync(int number);
  Scene* activeScene() const { return active_.get(); }
  // Keeps the root of `object` alive across scene changes.
  void DontDestroyOnLoad(GameObject& object);
  // A free-standing object outside every scene, for templates.
  static std::unique_ptr<GameObject> CreateTemplate(std::string name);

  // ---- objects
  // Copies `original` with its children and components under `parent`
  // (a root of the active scene when null). References inside the original
  // point at the copies.
  GameObject& Instantiate(const GameObject& original, GameObject* parent = nullptr);
  // Removes `object` and its children at the end of the frame; it is skipped
  // from now on.
  void Destroy(GameObject& object);
  // Removes `object` and its children now.
  void DestroyImmediate(GameObject& object);

  // The first active object of that name, or null.
  GameObject* Find(std::string_view name) const;
  // The first object of that name, active or not, or null.
  GameObject* FindIncludingInactive(std::string_view name) const;
  // The active objects of that tag in scene order, those marked for removal
  // included until they go.
  std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
  // The same objects, written over `found`: a search made every frame keeps
  // its buffer instead of allocating a new one.
  void FindGameObjectsWithTag(std::string_view tag, std::vector<GameObject*>& found) const;
  // The first component of type T on an active object of the loaded scenes.
  template <class T>
  T* FindObjectOfType() const {
    T* found = nullptr;
    Walk([&](GameObject& o) {
      if (found == nullptr && o.activeInHierarchy()) found = o.GetComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  // Every component of type T in scene order (the active scene, then the
  // objects kept across scene changes); inactive ones only when asked.
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> found;
    Walk([&](GameObject& o) {
      if (includeInactive || o.activeInHierarchy())
        for (const auto& c : o.components())
          if (T* component = ComponentCast<T>(c.get())) found.push_back(component);
      return true;
    });
    return found;
  }
  // Calls `visit` on every object in scene order, active or not, parents
  // before their children, until it returns false.
  void VisitObjects(const std::function<bool(GameObject&)>& visit) const;
  // The active scene's roots, then the objects kept across scene changes.
  std::vector<GameObject*> Roots() const;

  // ---- the loop
  void Frame(float realSeconds);
  // A touch on `object`, delivered in the next frame's tap phase.
  void Tap(GameObject& object);
  // Runs OnApplicationQuit on the active objects, waits for the writes they
  // made, and ends the loop.
  void Quit();
  bool quitRequested() const { return quitRequested_; }
  RoutineScheduler& routines() { return routines_; }

  // Whether a touch on `object` reaches it: active, and no panel group
  // above it that refuses input.
  static bool AcceptsTouch(const GameObject& object);

 private:
  // VisitObjects without a std::function call for each object: the searches
  // above walk the whole scene, some of them every few frames.
  template <class Visit>
  void Walk(Visit&& visit) const {
    for (Scene* scene : {active_.get(), persistent_.get()}) {
      if (scene == nullptr) continue;
      for (const auto& root : scene->roots())
        if (!WalkTree(*root, visit)) return;
    }
  }
  template <class Visit>
  static bool WalkTree(GameObject& object, Visit& visit) {
    if (!visit(object)) return false;
    for (const auto& child : object.children())
      if (!WalkTree(*child, visit)) return false;
    return true;
  }

  friend class GameObject;
  friend class Component;
  friend class Scene;

  // Lifecycle bookkeeping called by objects and components.
  void OnAttached(Component& component);
  void Register(Component& component);
  // `object` takes `tag` in place of its own.
  void Retag(GameObject& object, std::string_view tag);
  // `object` and its children took another place in the scene walk.
  void Moved(const GameObject& object);
  void PropagateActivation(GameObject& object, bool active);
  // OnDisable for everything active beneath `object`, which is being removed.
  void DisableTree(GameObject& object);
  void ActivateComponent(Component& component);
  void DeactivateComponent(Component& component);
  void RegisterTree(GameObject& object);
  // How objects joining the scenes reach the tag lists.
  enum class Joining {
    Appended,  // last in the walk of the active scene
    Placed,    // somewhere in a running scene: each goes to its place in the lists
    Loaded,    // a whole scene: the lists are built again when next searched
  };
  // The components of `object` and its children join the frame's lists, the
  // objects the tag searches.
  void RegisterObjects(GameObject& object, Joining joining);
  // Whether `a` comes before `b` in the scene walk; both are in the walked scenes.
  bool WalksBefore(const GameObject& a, const GameObject& b) const;

  void RunPhysicsSteps();
  void DeliverTaps();
  void RunStarts();
  void RunUpdates();
  void AdvanceSceneLoads();
  void SweepRemovals();
  void MakeActive(std::unique_ptr<Scene> scene);
  void TearDown(GameObject& object);
  void ForgetPending(const GameObject& object);
  std::unique_ptr<Scene> BuildScene(int number);
  static std::unique_ptr<GameObject> CloneTree(const GameObject& original, ReferenceMap& map,
                                               std::vector<Component*>& copies);
  const std::vector<GameObject*>& TaggedObjects(std::string_view tag) const;
  // Started, active, enabled and not marked for removal.
  static bool RunsThisFrame(const Component& component);
  // Tells the frame's lists what RunsThisFrame now says of `component`,
  // and the starts that one may be due, after any of its flags changed.
  void RefreshDue(const Component& component);

  std::filesystem::path dataDir_;
  std::shared_ptr<FileStore> files_;
  // Declared after the files it writes and before the preferences that
  // write through it; drained before either goes.
  std::unique_ptr<BackgroundWriter> writer_;
  Log log_;
  std::unique_ptr<WallClock> clock_;
  std::unique_ptr<AudioBackend> audio_;
  std::unique_ptr<AdService> ads_;
  std::unique_ptr<PreferenceStore> preferences_;
  Random random_;
  Presentation presentation_;
  Time time_;
  RoutineScheduler routines_;
  // Declared before the scenes so that it outlives every body's object.
  std::unique_ptr<PhysicsWorld> physicsWorld_;
  double physicsAccumulator_ = 0;

  std::map<int, SceneDefinition> scenes_;
  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> persistent_;
  std::deque<std::shared_ptr<SceneLoad>> loads_;

  std::uint64_t registrations_ = 0;
  // Every live component, and those whose class overrides Update or FixedUpdate.
  ComponentList registry_;
  ComponentList updaters_;
  ComponentList fixedUpdaters_;
  // Those with a frame call, in registration order, until they start.
  std::vector<Component*> pendingStarts_;
  // Set when a waiting component joins or any component's flags change,
  // and while one joined in the frame of the last look.
  bool startsMayBeDue_ = false;
  std::vector<Component*> startsDue_;  // the starts of this frame, while they run
  std::vector<GameObject*> pendingRemovals_;
  std::vector<GameObject*> pendingTaps_;
  // Instantiate's working lists, kept for their room.
  ReferenceMap cloneMap_;
  std::vector<Component*> cloneCopies_;
  mutable TagIndex tags_;  // built by the searches
  bool quitRequested_ = false;
};

}  // namespace engine
