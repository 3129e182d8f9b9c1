// The frame loop and the owner of every engine system: scenes, time, routines, tweens, input...
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Backend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {

class RoutineScheduler;
class TweenManager;
class Input;
class EventSystem;
class Renderer;
class AudioSystem;
class AnimationSystem;
class Physics;
class SettingsStore;
class Resources;

/// Builds a scene's objects, as an editor's saved scene would.
using SceneBuilder = std::function<void(Scene&)>;

/// One engine per process run (tests make one per test). The engine made last is the
/// current one that static helpers (Time, GameObject::Find, Tween) reach.
///
/// Frame order: input → Start of new behaviours → fixed steps (FixedUpdate, physics,
/// trigger callbacks) → Update → timed routines → tweens → animations → LateUpdate →
/// render → deferred destroys → pending scene load.
class Engine {
public:
    explicit Engine(Backend& backend);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    // ---- Scenes ----
    /// Adds a scene to the build list; its build index is its position in the list.
    void RegisterScene(std::string name, SceneBuilder build);
    /// Loads a scene at the end of the current frame (or at once, before the first
    /// frame). Unknown names are logged and ignored.
    void LoadScene(std::string_view name);
    void LoadScene(int buildIndex);
    const std::string& ActiveSceneName() const;
    Scene* ActiveScene() const { return active_.get(); }
    Scene& PersistentScene() { return *persistent_; }
    int SceneCount() const { return static_cast<int>(build_.size()); }
    std::string SceneNameAt(int buildIndex) const;
    int BuildIndexOf(std::string_view name) const;
    /// Called after each scene load with the scene's name.
    std::vector<std::function<void(const std::string&)>> sceneLoaded;
    /// True while a scene builder runs (Awake waits until it has finished).
    bool IsBuildingScene() const { return building_; }

    // ---- Frames ----
    /// Runs one frame of `realDelta` real seconds (clamped to TimeState::kMaxDelta).
    void Frame(float realDelta);
    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }
    /// The app lost or regained focus (it went to the background and came back): every
    /// behaviour hears OnApplicationFocus and OnApplicationPause at once.
    void SetFocus(bool focused);
    /// Why the app may be away from the player: its window lost focus or was minimised, or
    /// another screen (a full-screen ad) covers it.
    enum class AwayReason : unsigned { Window = 1, Covered = 2 };
    /// Records that `reason` began or ended. The app counts as away while any reason holds:
    /// SetFocus(false) runs when the first begins and SetFocus(true) when the last ends, so
    /// overlapping reasons give one pause and one resume, never a second pause or an early
    /// resume. A reason that begins twice (or ends while not held) changes nothing.
    void SetAway(AwayReason reason, bool away);
    bool IsAway() const { return awayReasons_ != 0; }
    /// True while `reason` holds (SetFocus alone sets no reason).
    bool IsAwayFor(AwayReason reason) const { return (awayReasons_ & static_cast<unsigned>(reason)) != 0; }
    /// How often `reason` has begun since the engine was made (a reason begun while it
    /// already held is not counted again).
    unsigned TimesAway(AwayReason reason) const { return reason == AwayReason::Window ? windowTrips_ : coveredTrips_; }
    void NotifyQuit();

    // ---- Systems ----
    Backend& backend() { return backend_; }
    TimeState& time() { return time_; }
    RoutineScheduler& routines() { return *routines_; }
    TweenManager& tweens() { return *tweens_; }
    Input& input() { return *input_; }
    EventSystem& events() { return *events_; }
    Renderer& renderer() { return *renderer_; }
    AudioSystem& audio() { return *audio_; }
    AnimationSystem& animations() { return *animations_; }
    Physics& physics() { return *physics_; }
    Resources& resources() { return *resources_; }
    /// The player's stored state; set by the app (or a test) before the first scene.
    SettingsStore& store();
    void SetStore(SettingsStore* store) { store_ = store; }

    // ---- Objects ----
    /// Every object of the loaded scenes, persistent ones first, depth first.
    std::vector<GameObject*> AllObjects(bool includeInactive = false) const;
    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) const {
        T* found = nullptr;
        ForEachObject(includeInactive, [&](GameObject& o) {
            found = o.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        ForEachObject(includeInactive, [&](GameObject& o) {
            o.ForEachComponent<T>([&](T& t) { out.push_back(&t); });
            return true;
        });
        return out;
    }
    /// Calls f(GameObject&) for the objects AllObjects lists, in its order, without making
    /// the list; f returns false to stop the walk.
    template <typename F>
    void ForEachObject(bool includeInactive, F&& f) const {
        for (auto& r : persistent_->roots_)
            if (!WalkObjects(*r, includeInactive, f)) return;
        if (active_)
            for (auto& r : active_->roots_)
                if (!WalkObjects(*r, includeInactive, f)) return;
    }
    size_t LiveBehaviourCount() const;

    // Called by GameObject and Destroy; not for game code.
    Scene& TargetSceneForNewRoot();
    void OnAttached(Component& component);
    void OnActiveChanged(GameObject& object, bool wasActive);
    void OnEnabledChanged(Behaviour& behaviour);
    void QueueDestroy(GameObject& object);
    void QueueDestroy(Component& component);
    void MoveToPersistent(GameObject& object);

private:
    template <typename F>
    static bool WalkObjects(GameObject& o, bool includeInactive, F& f) {
        if (o.IsDestroying() || (!includeInactive && !o.activeSelf())) return true;
        if (!f(o)) return false;
        for (size_t i = 0; i < o.children().size(); ++i)
            if (!WalkObjects(*o.children()[i], includeInactive, f)) return false;
        return true;
    }
    void ActivateTree(GameObject& object);
    void DeactivateTree(GameObject& object);
    void AwakeAndEnable(Behaviour& b);
    void Teardown(GameObject& object);
    void TeardownComponent(Component& component);
    void RunDestroys();
    void ApplySceneLoad();
    void FixedStep();
    template <typename F>
    void ForEachBehaviour(F&& f);

    Backend& backend_;
    unsigned awayReasons_ = 0;
    unsigned windowTrips_ = 0, coveredTrips_ = 0;
    TimeState time_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<TweenManager> tweens_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<EventSystem> events_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<AudioSystem> audio_;
    std::unique_ptr<AnimationSystem> animations_;
    std::unique_ptr<Physics> physics_;
    std::unique_ptr<Resources> resources_;
    SettingsStore* store_ = nullptr;
    std::unique_ptr<SettingsStore> fallbackStore_;

    struct SceneEntry {
        std::string name;
        SceneBuilder build;
    };
    std::vector<SceneEntry> build_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::string pendingScene_;
    bool hasPendingScene_ = false;
    bool building_ = false;
    std::vector<Ref<Component>> pendingAwake_;

    std::vector<Behaviour*> behaviours_;
    std::vector<Ref<GameObject>> destroyObjects_;
    std::vector<Ref<Component>> destroyComponents_;
    bool quitRequested_ = false;
    bool started_ = false;
    Engine* previous_ = nullptr;
};

}  // namespace engine
