// Named animation clips of known length on an object, played one at a time.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/routine/Signal.h"

namespace engine {

/// One animated property of the object or of a descendant (`path`, "" for the object
/// itself). Values are interpolated linearly between keys; sprites and Active step (a
/// key holds until the next one).
struct AnimTrack {
    enum class Property { LocalPosition, LocalScale, LocalRotation, Alpha, Sprite, Active, FillAmount };
    std::string path;
    Property property = Property::LocalScale;
    struct Key {
        float time;
        Vec3 value;  // rotation, alpha, fill and active use x
    };
    std::vector<Key> keys;
    std::vector<std::pair<float, SpritePtr>> frames;  // Sprite tracks
};

/// A clip's length is the time that waits "for the clip" last; its tracks are the look.
struct AnimationClip {
    std::string name;
    float length = 1;
    bool loop = false;
    std::vector<AnimTrack> tracks;
};

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

/// Plays one clip at a time at `speed` (the state speed) on scaled time, or real time
/// when `unscaled`. A clip that does not loop holds its last pose and stops playing.
/// An Active track with an empty path switches the object itself; while such a clip
/// plays on an object that is hidden only by itself, the clip keeps running, so it can
/// show the object again (at its first key when played, or at a later key).
class Animation : public Behaviour {
public:
    std::vector<AnimationClipPtr> clips;
    std::string defaultClip;        // played when the object starts, if playAutomatically
    bool playAutomatically = true;
    float speed = 1;
    bool unscaled = false;

    void AddClip(AnimationClipPtr clip) { clips.push_back(std::move(clip)); }
    /// Starts `name` from its beginning; an unknown name is logged and ignored.
    bool Play(const std::string& name);
    void Stop();
    bool IsPlaying() const { return playing_; }
    bool IsPlaying(const std::string& name) const { return playing_ && current_ && current_->name == name; }
    const AnimationClip* GetClip(const std::string& name) const;
    /// Length in seconds of the named clip (0 when unknown).
    float ClipLength(const std::string& name) const;
    const std::string& CurrentClip() const;
    float ClipTime() const { return time_; }
    /// For a routine: `co_await anim.End("Clip");` goes on in the frame the playing clip
    /// `name` ends (a looping clip ends only when stopped or replaced by another Play;
    /// a replaced or stopped clip counts as ended). When `name` is not playing it goes
    /// on at once. Destroying the object (or this component) stops the awaiting
    /// routine instead: its rest never runs.
    Await End(const std::string& name);

    /// True while the playing clip has to run although the object is hidden: it keys
    /// the object's own Active, the object is hidden by itself (its parent is shown) and
    /// this component is enabled.
    bool DrivesOwnActive() const;
    /// Advances by `dt` and applies the pose (the engine's animation phase calls it).
    void Advance(float dt);

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Apply();
    /// The current play is over: whoever awaits it goes on.
    void Ended();
    SignalPtr end_;
    const AnimationClip* current_ = nullptr;
    float time_ = 0;
    bool playing_ = false;
};

/// The engine's list of animations, advanced once per frame after the tweens.
class AnimationSystem {
public:
    void Add(Animation& a);
    void Remove(Animation& a);
    void Tick(float scaledDelta, float realDelta);

private:
    std::vector<Animation*> items_;
};

}  // namespace engine
