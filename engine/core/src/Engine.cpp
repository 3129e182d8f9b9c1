// The frame loop and the owner of every engine system: scenes, time, routines, tweens, input...
#include "engine/core/Engine.h"

#include <algorithm>
#include <cassert>

#include <spdlog/spdlog.h>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Resources.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/store/SettingsStore.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/EventSystem.h"

namespace engine {

namespace {
// Drives the whole engine through Frame, which sets the clock once and then runs input, Start,
// fixed steps, Update, routines, tweens, animations, LateUpdate, audio and drawing in that order.
// Attached behaviours get a slot in one shared list that the frame loops walk by index, so a
// removed one leaves a null there until RunDestroys closes the gaps. Destroy requests made through
// QueueDestroy, and scene loads once frames have begun, are only noted when asked for and carried
// out at the end of the frame. The static Time calls and the Behaviour methods reach all this
// through the current engine set here.
Engine* current = nullptr;
}

// The new engine becomes the current one and remembers the one before it, which the destructor
// puts back. Engines must therefore end in the reverse order of their creation, or `current` is
// left pointing at the wrong one.
Engine::Engine(Backend& backend)
    : backend_(backend),
      routines_(std::make_unique<RoutineScheduler>(time_)),
      tweens_(std::make_unique<TweenManager>()),
      input_(std::make_unique<Input>()),
      events_(std::make_unique<EventSystem>()),
      renderer_(std::make_unique<Renderer>()),
      audio_(std::make_unique<AudioSystem>(backend.Audio())),
      animations_(std::make_unique<AnimationSystem>()),
      physics_(std::make_unique<Physics>(*this)),
      resources_(std::make_unique<Resources>()),
      persistent_(std::make_unique<Scene>("DontDestroyOnLoad")) {
    previous_ = current;
    current = this;
}

Engine::~Engine() {
    // Tear everything down while this engine is still the current one, so OnDestroy
    // handlers that reach engine services find them.
    current = this;
    if (active_) {
        while (!active_->roots_.empty()) {
            GameObject& root = *active_->roots_.back();
            Teardown(root);
            active_->roots_.pop_back();
        }
    }
    while (!persistent_->roots_.empty()) {
        GameObject& root = *persistent_->roots_.back();
        Teardown(root);
        persistent_->roots_.pop_back();
    }
    // Released by hand so that whatever the routines still hold goes while this engine is current,
    // not during member destruction after `current` has changed.
    routines_.reset();
    current = previous_;
}

Engine& Engine::Current() {
    assert(current && "no engine exists");
    return *current;
}

bool Engine::HasCurrent() { return current != nullptr; }

// A store that was set wins over the fallback, which is made on first need and then reused.
// Nothing here carries values from the fallback to a store set later.
SettingsStore& Engine::store() {
    if (store_) return *store_;
    if (!fallbackStore_) fallbackStore_ = std::make_unique<SettingsStore>();
    return *fallbackStore_;
}

// ---------------------------------------------------------------- scenes

void Engine::RegisterScene(std::string name, SceneBuilder build) {
    // Registering a known name swaps its builder and keeps its place, so build positions handed
    // out earlier stay right.
    for (auto& e : build_)
        if (e.name == name) {
            e.build = std::move(build);
            return;
        }
    build_.push_back({std::move(name), std::move(build)});
}

std::string Engine::SceneNameAt(int buildIndex) const {
    if (buildIndex < 0 || buildIndex >= SceneCount()) return {};
    return build_[buildIndex].name;
}

int Engine::BuildIndexOf(std::string_view name) const {
    for (size_t i = 0; i < build_.size(); ++i)
        if (build_[i].name == name) return static_cast<int>(i);
    return -1;
}

void Engine::LoadScene(std::string_view name) {
    if (BuildIndexOf(name) < 0) {
        spdlog::error("Scene '{}' is not in the build list; load ignored", name);
        return;
    }
    pendingScene_ = std::string(name);
    // Once frames run, the load waits for the end of the frame, so the old scene is not torn down
    // under the handler that asked. A later request in the same frame replaces an earlier one.
    // Before the first frame no loop is running, and the load happens at once.
    hasPendingScene_ = true;
    if (!started_) ApplySceneLoad();
}

void Engine::LoadScene(int buildIndex) {
    std::string name = SceneNameAt(buildIndex);
    // An empty name stands for a position out of range, so a scene registered with an empty name
    // cannot be loaded by position.
    if (name.empty()) {
        spdlog::error("No scene at build position {}; load ignored", buildIndex);
        return;
    }
    LoadScene(name);
}

const std::string& Engine::ActiveSceneName() const {
    static const std::string none;
    return active_ ? active_->name() : none;
}

Scene& Engine::TargetSceneForNewRoot() {
    // Objects made before any scene is loaded go into a nameless scene, which the first load tears
    // down like any other.
    if (!active_) active_ = std::make_unique<Scene>("");
    return *active_;
}

void Engine::ApplySceneLoad() {
    // Cleared first, and the name copied, because handlers run during the load may call LoadScene
    // again. That request then survives and is served at the end of a later frame.
    hasPendingScene_ = false;
    std::string name = pendingScene_;
    int index = BuildIndexOf(name);
    if (index < 0) return;

    // Unload: every object of the old scene goes now, children before parents.
    if (active_) {
        while (!active_->roots_.empty()) {
            GameObject& root = *active_->roots_.back();
            Teardown(root);
            active_->roots_.pop_back();
        }
    }
    routines_->Collect();
    active_ = std::make_unique<Scene>(name);

    // Build: scene data sets fields after components are added, so Awake waits until
    // the whole scene exists, as it would for a saved scene.
    building_ = true;
    build_[index].build(*active_);
    building_ = false;
    // Moved to a local list before any handler runs. With building_ off again, components added by
    // an Awake go straight through OnAttached and do not touch this list.
    auto pending = std::move(pendingAwake_);
    pendingAwake_.clear();
    for (auto& ref : pending) {
        Component* c = ref.Get();
        // An earlier Awake may have destroyed this one. Behaviours on inactive objects are passed
        // over too and get their Awake from ActivateTree when the object is first activated.
        if (!c || c->IsDestroying()) continue;
        if (auto* b = dynamic_cast<Behaviour*>(c); b && c->gameObject().activeInHierarchy()) AwakeAndEnable(*b);
    }
    spdlog::info("Scene loaded: {}", name);
    // Listeners run after the Awake and OnEnable calls above but before any Start in the new
    // scene, since Start is called from Frame.
    for (auto& f : sceneLoaded) f(name);
}

// ---------------------------------------------------------------- objects

void Engine::OnAttached(Component& c) {
    auto* b = dynamic_cast<Behaviour*>(&c);
    if (!b) return;
    // The slot lets TeardownComponent clear the entry without a search. Behaviours are listed even
    // while inactive or not yet awake; the loops filter them by their flags.
    b->slot_ = behaviours_.size();
    behaviours_.push_back(b);
    if (auto* a = dynamic_cast<Animation*>(b)) animations_->Add(*a);
    if (building_) {
        pendingAwake_.push_back(Ref<Component>(&c));
        return;
    }
    if (c.gameObject().activeInHierarchy()) AwakeAndEnable(*b);
}

void Engine::AwakeAndEnable(Behaviour& b) {
    if (b.IsDestroying()) return;
    // Holds the life record apart from the behaviour, so that after Awake it can be asked whether
    // `b` still exists before `b` is touched.
    auto life = b.Life();
    if (!b.awoken_) {
        // Set before the call, so a handler that leads back here does not cause a second Awake.
        // Awake runs once and does not need enabled_, whereas OnEnable does.
        b.awoken_ = true;
        b.Awake();
        if (!life->alive || b.IsDestroying()) return;
    }
    // Tested after Awake, which may have disabled the behaviour or its object. enabledCalled_
    // pairs the calls: no second OnEnable comes before an OnDisable.
    if (b.enabled_ && !b.enabledCalled_ && b.gameObject().activeInHierarchy()) {
        b.enabledCalled_ = true;
        b.OnEnable();
    }
}

void Engine::OnEnabledChanged(Behaviour& b) {
    // Before Awake a change only alters the flag, which AwakeAndEnable reads later. On an inactive
    // object it likewise waits for ActivateTree.
    if (building_ || !b.awoken_ || !b.gameObject().activeInHierarchy() || b.IsDestroying()) return;
    if (b.enabled_ && !b.enabledCalled_) {
        b.enabledCalled_ = true;
        b.OnEnable();
    } else if (!b.enabled_ && b.enabledCalled_) {
        b.enabledCalled_ = false;
        b.OnDisable();
    }
}

void Engine::OnActiveChanged(GameObject& object, bool wasActive) {
    if (building_) return;
    // Both states are those in the hierarchy, so handlers run only when the object really appears
    // or disappears, not when just its own flag changes under an inactive parent.
    if (!wasActive && object.activeInHierarchy())
        ActivateTree(object);
    else if (wasActive && !object.activeInHierarchy())
        DeactivateTree(object);
}

void Engine::ActivateTree(GameObject& o) {
    // A child switched off by its own flag stays inactive when its parent comes back, and so does
    // everything below it.
    if (!o.activeSelf_ || o.IsDestroying()) return;
    auto life = o.Life();
    // Index loops: a handler may add components or children while we walk.
    for (size_t i = 0; i < o.components_.size(); ++i)
        if (auto* b = dynamic_cast<Behaviour*>(o.components_[i].get())) {
            AwakeAndEnable(*b);
            if (!life->alive) return;
        }
    for (size_t i = 0; i < o.children_.size(); ++i) ActivateTree(*o.children_[i]);
}

void Engine::DeactivateTree(GameObject& o) {
    for (size_t i = 0; i < o.components_.size(); ++i)
        if (auto* b = dynamic_cast<Behaviour*>(o.components_[i].get())) {
            // Deactivating an object stops its routines for good; activating it again does not
            // resume them. Disabling just the behaviour, through OnEnabledChanged, leaves them
            // alone.
            routines_->StopAll(*b);
            if (b->enabledCalled_) {
                b->enabledCalled_ = false;
                b->OnDisable();
            }
        }
    for (size_t i = 0; i < o.children_.size(); ++i)
        if (o.children_[i]->activeSelf_) DeactivateTree(*o.children_[i]);
}

void Engine::QueueDestroy(GameObject& object) {
    if (object.IsDestroying()) return;
    // The whole tree is marked at once, though it is freed only in RunDestroys. For the rest of
    // the frame the frame loops skip its behaviours, and destroying any part of it again does
    // nothing.
    std::function<void(GameObject&)> mark = [&](GameObject& o) {
        o.MarkDestroying();
        for (auto& c : o.components_) c->MarkDestroying();
        for (auto& ch : o.children_) mark(*ch);
    };
    mark(object);
    destroyObjects_.push_back(Ref<GameObject>(&object));
}

void Engine::QueueDestroy(Component& component) {
    if (component.IsDestroying()) return;
    component.MarkDestroying();
    destroyComponents_.push_back(Ref<Component>(&component));
}

void Engine::TeardownComponent(Component& c) {
    if (auto* b = dynamic_cast<Behaviour*>(&c)) {
        routines_->StopAll(*b);
        if (b->enabledCalled_) {
            b->enabledCalled_ = false;
            b->OnDisable();
        }
        // A behaviour that never had its Awake gets no OnDestroy either.
        if (b->awoken_) b->OnDestroy();
        // Nulled rather than erased: erasing would shift the later entries and make their slots
        // wrong.
        if (b->slot_ < behaviours_.size() && behaviours_[b->slot_] == b) behaviours_[b->slot_] = nullptr;
        if (auto* a = dynamic_cast<Animation*>(b)) animations_->Remove(*a);
    }
    tweens_->KillTarget(c, false);
    c.MarkDestroying();
    // Marked dead last, after the handlers have run and the tweens are stopped.
    c.MarkDead();
}

void Engine::Teardown(GameObject& o) {
    o.MarkDestroying();
    // Children go before their parent's components, last to first: with children A and B the order
    // is B, A, then the object itself. Nothing is freed here; the caller drops the owning pointer
    // afterwards.
    for (size_t i = o.children_.size(); i-- > 0;) Teardown(*o.children_[i]);
    for (size_t i = o.components_.size(); i-- > 0;) TeardownComponent(*o.components_[i]);
    tweens_->KillTarget(o, false);
    o.MarkDead();
}

void Engine::RunDestroys() {
    // Handlers may destroy more; keep going until nothing is left.
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        // The queues are emptied before any handler runs, so an OnDestroy that destroys something
        // else adds to a fresh queue. The outer loop picks that up in another pass within the same
        // frame.
        auto objects = std::move(destroyObjects_);
        auto components = std::move(destroyComponents_);
        destroyObjects_.clear();
        destroyComponents_.clear();
        for (auto& ref : components) {
            Component* c = ref.Get();
            if (!c) continue;
            TeardownComponent(*c);
            auto& list = c->gameObject().components_;
            auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; });
            if (it != list.end()) list.erase(it);
        }
        for (auto& ref : objects) {
            GameObject* o = ref.Get();
            // The object may already be gone, for instance freed together with a parent.
            if (!o) continue;
            Teardown(*o);
            if (o->parent_) {
                auto& siblings = o->parent_->children_;
                auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& p) { return p.get() == o; });
                // Erasing the owning pointer frees the object and, through its destructor, its
                // children and components.
                if (it != siblings.end()) siblings.erase(it);
            } else if (o->scene_) {
                o->scene_->ReleaseRoot(*o);  // the returned owner frees it here
            }
        }
    }
    // Done here because Frame calls this after its loops are finished. Slots are renumbered to
    // match: [A, null, C] becomes [A, C], and C's slot goes from 2 to 1.
    behaviours_.erase(std::remove(behaviours_.begin(), behaviours_.end(), nullptr), behaviours_.end());
    for (size_t i = 0; i < behaviours_.size(); ++i) behaviours_[i]->slot_ = i;
}

void Engine::MoveToPersistent(GameObject& object) {
    // Ownership lies with the root, so the whole tree has to move, siblings of the given object
    // included.
    GameObject* root = &object;
    while (root->parent_) root = root->parent_;
    if (root->scene_ == persistent_.get()) return;
    if (root != &object) spdlog::warn("Only root objects are kept across loads; keeping '{}' with its root", object.name);
    if (!root->scene_) return;
    auto owned = root->scene_->ReleaseRoot(*root);
    if (owned) persistent_->AdoptRoot(std::move(owned));
}

std::vector<GameObject*> Engine::AllObjects(bool includeInactive) const {
    std::vector<GameObject*> out;
    ForEachObject(includeInactive, [&](GameObject& o) {
        out.push_back(&o);
        return true;
    });
    return out;
}

size_t Engine::LiveBehaviourCount() const {
    return std::count_if(behaviours_.begin(), behaviours_.end(), [](Behaviour* b) { return b != nullptr; });
}

// ---------------------------------------------------------------- frames

template <typename F>
void Engine::ForEachBehaviour(F&& f) {
    // The count is fixed at the start, so behaviours added during the walk wait. Each entry is
    // read afresh, since an addition may move the list's storage and a teardown may null an entry.
    const size_t n = behaviours_.size();
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = behaviours_[i];
        if (b && b->started_ && b->isActiveAndEnabled()) f(*b);
    }
}

void Engine::FixedStep() {
    // FixedUpdate comes first, so what it sets is in place for the physics step that follows.
    ForEachBehaviour([](Behaviour& b) { b.FixedUpdate(); });
    physics_->Step(TimeState::kFixedStep);
}

void Engine::Frame(float realDelta) {
    started_ = true;
    // A 3 s gap counts as 0.25 s and a negative one as 0. The limit applies before the time scale,
    // so at scale 2 the scaled delta can still reach 0.5 s.
    float real = std::clamp(realDelta, 0.0f, TimeState::kMaxDelta);
    time_.realDelta = real;
    time_.scaledDelta = real * time_.timeScale;
    time_.realNow += real;
    time_.scaledNow += time_.scaledDelta;
    time_.frame++;

    // Input.
    std::vector<InputEvent> events;
    backend_.PollEvents(events);
    for (auto& e : events) input_->Receive(e);
    input_->Process(*this);
    if (input_->QuitRequested()) quitRequested_ = true;

    // Start of behaviours that have not started (including those added last frame).
    for (size_t i = 0; i < behaviours_.size(); ++i) {
        Behaviour* b = behaviours_[i];
        if (b && !b->started_ && b->awoken_ && b->isActiveAndEnabled()) {
            b->started_ = true;
            b->Start();
        }
    }

    // Fixed steps: time scale changes how much time goes in, never the step.
    time_.fixedAccumulator += time_.scaledDelta;
    int steps = 0;
    // The remainder carries over: frames of 0.05 s run two steps and leave 0.01, then run three.
    // The small tolerance keeps rounding in the sums from delaying a step that is due.
    while (time_.fixedAccumulator >= TimeState::kFixedStep - 1e-7 && steps < TimeState::kMaxFixedSteps) {
        time_.fixedAccumulator -= TimeState::kFixedStep;
        FixedStep();
        ++steps;
    }
    // After the full eight steps, at most one step's worth is kept. A 0.25 s frame uses 0.16 and
    // would leave 0.09, which is cut to 0.02; the rest is dropped.
    if (steps == TimeState::kMaxFixedSteps) time_.fixedAccumulator = std::min<double>(time_.fixedAccumulator, TimeState::kFixedStep);

    ForEachBehaviour([](Behaviour& b) { b.Update(); });
    routines_->Tick();
    tweens_->Tick(time_.scaledDelta, time_.realDelta);
    animations_->Tick(time_.scaledDelta, time_.realDelta);
    // Runs after routines, tweens and animations, so LateUpdate sees where they left things this
    // frame, before drawing.
    ForEachBehaviour([](Behaviour& b) { b.LateUpdate(); });
    audio_->Tick(time_.realDelta, time_.realNow);

    // A backend that shows nothing gets no list: building it is most of a headless frame.
    if (backend_.Draws()) {
        DrawList list;
        list.screenSize = backend_.ScreenSize();
        renderer_->Build(*this, list);
        backend_.Present(list);
    }

    RunDestroys();
    routines_->Collect();
    // Last, when no loop is walking behaviours and queued destroys are done. The new scene's Start
    // and first drawing come with the next frame.
    if (hasPendingScene_) ApplySceneLoad();
}

void Engine::SetFocus(bool focused) {
    // Walks a copy, because a handler that adds a behaviour would grow the list under the loop.
    for (Behaviour* b : std::vector<Behaviour*>(behaviours_)) {
        if (!b || !b->isActiveAndEnabled()) continue;
        auto life = b->Life();
        b->OnApplicationFocus(focused);
        if (life->alive) b->OnApplicationPause(!focused);
    }
}

void Engine::SetAway(AwayReason reason, bool away) {
    const unsigned bit = static_cast<unsigned>(reason);
    const bool wasAway = IsAway();
    // Counts only the change into being away for this reason; reporting the same reason again adds
    // nothing.
    if (away && !IsAwayFor(reason)) ++(reason == AwayReason::Window ? windowTrips_ : coveredTrips_);
    awayReasons_ = away ? (awayReasons_ | bit) : (awayReasons_ & ~bit);
    // Handlers hear of the first reason to arrive and the last to clear. If the window is away and
    // then also covered, the second reason sends nothing, nor does the return of just one.
    if (IsAway() != wasAway) SetFocus(!IsAway());
}

void Engine::NotifyQuit() {
    for (Behaviour* b : std::vector<Behaviour*>(behaviours_))
        if (b && b->isActiveAndEnabled()) b->OnApplicationQuit();
}

// ---------------------------------------------------------------- behaviours

Behaviour::~Behaviour() = default;

void Behaviour::SetEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    if (Engine::HasCurrent()) Engine::Current().OnEnabledChanged(*this);
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && !IsDestroying() && gameObject().activeInHierarchy();
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    // Only the object must be active: a disabled behaviour may still start a routine. The empty
    // handle returned on refusal is ignored by StopRoutine.
    if (IsDestroying() || !gameObject().activeInHierarchy()) {
        spdlog::warn("Routine not started: '{}' is inactive or being destroyed", gameObject().name);
        return {};
    }
    return Engine::Current().routines().Start(*this, std::move(routine));
}

void Behaviour::StopRoutine(RoutineHandle handle) {
    if (handle) Engine::Current().routines().Stop(handle);
}

void Behaviour::StopAllRoutines() { Engine::Current().routines().StopAll(*this); }

// ---------------------------------------------------------------- time

float Time::deltaTime() { return Engine::Current().time().scaledDelta; }
float Time::unscaledDeltaTime() { return Engine::Current().time().realDelta; }
double Time::time() { return Engine::Current().time().scaledNow; }
double Time::unscaledTime() { return Engine::Current().time().realNow; }
float Time::timeScale() { return Engine::Current().time().timeScale; }
// Negative scales become 0. The current frame's delta is already worked out, so a change shows
// from the next frame on.
void Time::SetTimeScale(float scale) { Engine::Current().time().timeScale = std::max(0.0f, scale); }
uint64_t Time::frameCount() { return Engine::Current().time().frame; }
float Time::fixedDeltaTime() { return TimeState::kFixedStep; }

}  // namespace engine
