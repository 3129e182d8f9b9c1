// Tweens: a value moved from where it is to where it should be over time, with an easing curve.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/routine/Signal.h"
#include "engine/tween/Ease.h"

namespace engine {

class Transform;

enum class LoopType { Restart, Yoyo };

/// Options for one tween, set with designated initialisers:
/// `Tween::Move(t, to, 1.0f, {.ease = Ease::OutElastic, .amplitude = 0.5f, .period = 0.5f})`.
struct TweenOptions {
    Ease ease = Ease::OutQuad;
    float delay = 0;
    bool unscaled = false;  // runs on real time, ignoring the time scale
    int loops = 1;          // -1 repeats forever
    LoopType loopType = LoopType::Restart;
    float overshoot = 1.70158f;
    float amplitude = 1.0f;
    float period = 0.0f;
};

/// A handle to a running tween or sequence. Reads as inactive once the tween has
/// completed, been killed, or died with its target. Setters chain and may be called
/// until the tween first runs.
class TweenRef {
public:
    TweenRef() = default;
    explicit TweenRef(uint64_t id) : id_(id) {}
    uint64_t id() const { return id_; }
    bool IsActive() const;
    TweenRef& OnComplete(std::function<void()> callback);
    TweenRef& SetDelay(float seconds);
    TweenRef& SetEase(Ease ease, float amplitudeOrOvershoot = -1, float period = -1);
    TweenRef& SetUpdate(bool unscaled);
    TweenRef& SetLoops(int loops, LoopType type = LoopType::Restart);
    /// Removes the tween; with `complete` it first jumps to its end and fires its callback.
    void Kill(bool complete = false);
    /// For a routine: `co_await tween.Done();` goes on in the frame the tween completes
    /// (also through Kill(true)), right after its completion callback. Kill() or the
    /// death of its target stops the awaiting routine instead: its rest never runs.
    /// A handle to a tween that is no longer known (already over) goes on at once.
    Await Done() const;

private:
    uint64_t id_ = 0;
};

/// A sequence of tweens: Append runs after everything so far, Join with the previous
/// append, Insert at a time. Tweens put into a sequence are driven by it alone.
class Sequence {
public:
    explicit Sequence(uint64_t id) : id_(id) {}
    Sequence& Append(TweenRef tween);
    Sequence& Join(TweenRef tween);
    Sequence& Insert(float atSeconds, TweenRef tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    TweenRef ref() const { return TweenRef(id_); }
    operator TweenRef() const { return ref(); }  // NOLINT: a sequence is a tween

private:
    uint64_t id_;
};

/// Factories. Every tween belongs to a target object and dies with it silently (no
/// callback). Start values are read when the tween starts, after its delay.
namespace Tween {

/// The general form: `begin` runs once when the tween starts and returns the function
/// that applies eased progress (0 at start, 1 at the end; may overshoot).
TweenRef Custom(const Object& target, float duration, std::function<std::function<void(float)>()> begin,
                TweenOptions options = {});
TweenRef Float(const Object& target, std::function<float()> get, std::function<void(float)> set, float to,
               float duration, TweenOptions options = {});
TweenRef Vector(const Object& target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to,
                float duration, TweenOptions options = {});
TweenRef Colour(const Object& target, std::function<Color()> get, std::function<void(Color)> set, Color to,
                float duration, TweenOptions options = {});

TweenRef Move(Transform& t, Vec3 to, float duration, TweenOptions options = {});
TweenRef MoveX(Transform& t, float to, float duration, TweenOptions options = {});
TweenRef MoveY(Transform& t, float to, float duration, TweenOptions options = {});
TweenRef LocalMove(Transform& t, Vec3 to, float duration, TweenOptions options = {});
TweenRef Rotate(Transform& t, float toDegrees, float duration, TweenOptions options = {});
TweenRef LocalRotate(Transform& t, float toDegrees, float duration, TweenOptions options = {});
TweenRef Scale(Transform& t, Vec3 to, float duration, TweenOptions options = {});
TweenRef Scale(Transform& t, float to, float duration, TweenOptions options = {});
/// A punchy back-and-forth around the value at start, ending exactly where it began.
enum class ShakeKind { Position, Rotation, Scale };
TweenRef Shake(Transform& t, ShakeKind kind, float duration, Vec3 strength, int vibrato = 10,
               TweenOptions options = {.ease = Ease::Linear});
/// Calls `callback` after `seconds` unless `owner` is gone by then.
TweenRef Delay(const Object& owner, float seconds, std::function<void()> callback, bool unscaled = false);

Sequence NewSequence(const Object& owner);

/// Kills every tween of `target`; with `complete` they jump to their ends first.
int Kill(const Object& target, bool complete = false);
int ActiveCount();

}  // namespace Tween

}  // namespace engine
