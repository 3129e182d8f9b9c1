// Tweens: a value moved from where it is to where it should be over time, with an easing curve.
#include "engine/tween/Tween.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"

namespace engine {

namespace {
// Needs a current engine; calls that may come without one test HasCurrent first.
TweenManager& M() { return Engine::Current().tweens(); }
}  // namespace

bool TweenRef::IsActive() const {
    if (!Engine::HasCurrent()) return false;
    TweenData* t = M().Find(id_);
    return t && !t->finished && !t->killed;
}

TweenRef& TweenRef::OnComplete(std::function<void()> callback) {
    // Replaces any earlier callback. An id that is no longer found is ignored, here and in the
    // other setters, so a chain of calls on an ended tween does nothing.
    if (TweenData* t = M().Find(id_)) t->onComplete = std::move(callback);
    return *this;
}

TweenRef& TweenRef::SetDelay(float seconds) {
    if (TweenData* t = M().Find(id_)) t->options.delay = seconds;
    return *this;
}

TweenRef& TweenRef::SetEase(Ease ease, float amplitudeOrOvershoot, float period) {
    if (TweenData* t = M().Find(id_)) {
        t->options.ease = ease;
        // One number sets both options because a curve reads at most one of them: the Back curves
        // use overshoot, the Elastic ones amplitude. A negative argument keeps the current
        // setting.
        if (amplitudeOrOvershoot >= 0) {
            t->options.amplitude = amplitudeOrOvershoot;
            t->options.overshoot = amplitudeOrOvershoot;
        }
        if (period >= 0) t->options.period = period;
    }
    return *this;
}

TweenRef& TweenRef::SetUpdate(bool unscaled) {
    if (TweenData* t = M().Find(id_)) t->options.unscaled = unscaled;
    return *this;
}

TweenRef& TweenRef::SetLoops(int loops, LoopType type) {
    if (TweenData* t = M().Find(id_)) {
        t->options.loops = loops;
        t->options.loopType = type;
    }
    return *this;
}

// The signal is made on first request, and later calls share it. A tween that has already been
// removed gives an empty Await.
Await TweenRef::Done() const {
    TweenData* t = Engine::HasCurrent() ? M().Find(id_) : nullptr;
    if (!t) return {};
    if (!t->done) {
        t->done = Signal::Make();
        // Settle ran before this signal existed, so a tween that ended earlier in the same tick
        // has to be settled here or its waiter would hang.
        if (t->finished && !t->killed) t->done->Fire();
        if (t->killed) t->done->Release();
    }
    return {t->done};
}

void TweenRef::Kill(bool complete) {
    if (Engine::HasCurrent()) M().Kill(id_, complete);
}

// ---------------------------------------------------------------- sequences

Sequence& Sequence::Insert(float at, TweenRef tween) {
    TweenData* seq = M().Find(id_);
    TweenData* child = M().Find(tween.id());
    // A tween belongs to at most one sequence; a second Insert of it is ignored.
    if (!seq || !child || child->parent) return *this;
    // From here on Tick skips the child, and the sequence's Goto drives it with a time counted
    // from `at`.
    child->parent = id_;
    seq->items.push_back({at, tween.id(), nullptr});
    // Join reads this to start its tween together with the latest inserted one.
    seq->lastAppendStart = at;
    return *this;
}

// End of the latest-ending item, in sequence time, which starts after the sequence's own delay.
// With a 1 s tween looped twice at 0 and a 0.5 s tween at 1, the ends are 2 and 1.5, so the result
// is 2.
static float SequenceEnd(TweenManager& m, TweenData& seq) {
    float end = 0;
    for (auto& item : seq.items) {
        float len = 0;
        if (TweenData* c = m.Find(item.tween)) {
            // Endless loops count as a single play, since they have no end to append after.
            int loops = c->options.loops < 1 ? 1 : c->options.loops;
            len = c->isSequence ? SequenceEnd(m, *c) + c->options.delay : c->options.delay + c->duration * loops;
        }
        end = std::max(end, item.at + len);
    }
    return end;
}

Sequence& Sequence::Append(TweenRef tween) {
    TweenData* seq = M().Find(id_);
    if (!seq) return *this;
    // The start time is fixed now. Changing an earlier child's delay or loops afterwards doesn't
    // move this one, so set those options before appending the next tween.
    return Insert(SequenceEnd(M(), *seq), tween);
}

Sequence& Sequence::Join(TweenRef tween) {
    TweenData* seq = M().Find(id_);
    if (!seq) return *this;
    return Insert(seq->lastAppendStart, tween);
}

Sequence& Sequence::AppendInterval(float seconds) {
    TweenData* seq = M().Find(id_);
    if (!seq) return *this;
    // An interval is an empty tween on the sequence's own target.
    auto gap = std::make_unique<TweenData>();
    // Goto reads the target's life before it advances a child, so even an empty gap needs a
    // target.
    gap->targetLife = seq->targetLife;
    gap->target = seq->target;
    gap->duration = seconds;
    gap->options.ease = Ease::Linear;
    // The manager must own the gap before Append, because Insert looks it up by id.
    uint64_t id = M().Add(std::move(gap));
    return Append(TweenRef(id));
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    TweenData* seq = M().Find(id_);
    if (!seq) return *this;
    float at = SequenceEnd(M(), *seq);
    // Tween id 0 marks the item as a callback for Goto. lastAppendStart stays as it was, so a Join
    // after this still lines up with the last tween.
    seq->items.push_back({at, 0, std::move(callback)});
    return *this;
}

// ---------------------------------------------------------------- factories

namespace Tween {

// Float, Vector, Colour, Shake and Delay all come through here. `begin` isn't called now but when
// the tween first runs past its delay; the function it returns then receives the eased progress on
// each step.
TweenRef Custom(const Object& target, float duration, std::function<std::function<void(float)>()> begin,
                TweenOptions options) {
    auto t = std::make_unique<TweenData>();
    // The target isn't owned. Its life record is kept beside the pointer so that the manager can
    // test it before touching the target.
    t->targetLife = target.Life();
    t->target = &target;
    t->duration = duration;
    t->options = options;
    t->begin = std::move(begin);
    return TweenRef(M().Add(std::move(t)));
}

TweenRef Float(const Object& target, std::function<float()> get, std::function<void(float)> set, float to,
               float duration, TweenOptions options) {
    return Custom(target, duration, [get, set, to]() -> std::function<void(float)> {
        // Read at the start of the run and not at creation, so a tween appended to a sequence goes
        // on from where the one before it left the value.
        float from = get();
        // Progress isn't clamped, so overshooting curves pass the goal: from 4 to 10, e = 0.25
        // sets 5.5 and e = 1.1 sets 10.6.
        return [set, from, to](float e) { set(from + (to - from) * e); };
    }, options);
}

TweenRef Vector(const Object& target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to,
                float duration, TweenOptions options) {
    return Custom(target, duration, [get, set, to]() -> std::function<void(float)> {
        Vec3 from = get();
        return [set, from, to](float e) { set(from + (to - from) * e); };
    }, options);
}

TweenRef Colour(const Object& target, std::function<Color()> get, std::function<void(Color)> set, Color to,
                float duration, TweenOptions options) {
    return Custom(target, duration, [get, set, to]() -> std::function<void(float)> {
        Color from = get();
        return [set, from, to](float e) { set(Color::Lerp(from, to, e)); };
    }, options);
}

TweenRef Move(Transform& t, Vec3 to, float duration, TweenOptions options) {
    Transform* p = &t;
    // Naming the game object as the target ties the captured pointer to its life: Tick drops the
    // tween once that object is destroyed.
    return Vector(t.gameObject(), [p] { return p->position(); }, [p](Vec3 v) { p->SetPosition(v); }, to, duration,
                  options);
}

TweenRef MoveX(Transform& t, float to, float duration, TweenOptions options) {
    Transform* p = &t;
    // The setter reads the whole position again on each step and replaces only x, so a MoveX and a
    // MoveY can run on the same transform.
    return Float(t.gameObject(), [p] { return p->position().x; },
                 [p](float x) { Vec3 v = p->position(); v.x = x; p->SetPosition(v); }, to, duration, options);
}

TweenRef MoveY(Transform& t, float to, float duration, TweenOptions options) {
    Transform* p = &t;
    return Float(t.gameObject(), [p] { return p->position().y; },
                 [p](float y) { Vec3 v = p->position(); v.y = y; p->SetPosition(v); }, to, duration, options);
}

TweenRef LocalMove(Transform& t, Vec3 to, float duration, TweenOptions options) {
    Transform* p = &t;
    return Vector(t.gameObject(), [p] { return p->localPosition; }, [p](Vec3 v) { p->localPosition = v; }, to,
                  duration, options);
}

TweenRef Rotate(Transform& t, float to, float duration, TweenOptions options) {
    Transform* p = &t;
    // Angles are blended as plain numbers, with no shortest way round: from 350 to 10 the rotation
    // runs back through 180.
    return Float(t.gameObject(), [p] { return p->rotation(); }, [p](float r) { p->SetRotation(r); }, to, duration,
                 options);
}

TweenRef LocalRotate(Transform& t, float to, float duration, TweenOptions options) {
    Transform* p = &t;
    return Float(t.gameObject(), [p] { return p->localRotation; }, [p](float r) { p->localRotation = r; }, to,
                 duration, options);
}

TweenRef Scale(Transform& t, Vec3 to, float duration, TweenOptions options) {
    Transform* p = &t;
    return Vector(t.gameObject(), [p] { return p->localScale; }, [p](Vec3 v) { p->localScale = v; }, to, duration,
                  options);
}

TweenRef Scale(Transform& t, float to, float duration, TweenOptions options) {
    return Scale(t, Vec3{to, to, to}, duration, options);
}

TweenRef Shake(Transform& t, ShakeKind kind, float duration, Vec3 strength, int vibrato, TweenOptions options) {
    Transform* p = &t;
    // Vibrato is shakes per second: 10 over 0.5 s gives 5. At least one is kept, so the point list
    // below always holds two or more entries.
    int shakes = std::max(1, static_cast<int>(std::round(vibrato * std::max(duration, 0.05f))));
    return Custom(t.gameObject(), duration, [p, kind, strength, shakes]() -> std::function<void(float)> {
        // Random points on a ring, visited in turn with a strength that fades to zero,
        // so the shake always ends exactly where it began.
        std::vector<Vec3> points;
        auto& rng = M().Random();
        std::uniform_real_distribution<float> angle(0, 2 * kPi);
        for (int i = 0; i < shakes; ++i) {
            // With 5 shakes the strengths are 1, 0.8, 0.6, 0.4 and 0.2; the zero point added after
            // the loop completes the fade.
            float a = angle(rng), fade = 1.0f - static_cast<float>(i) / shakes;
            points.push_back({std::cos(a) * strength.x * fade, std::sin(a) * strength.y * fade,
                              (i % 2 ? -1.0f : 1.0f) * strength.z * fade});
        }
        points.push_back({});
        // The rest pose is taken when the shake starts, and offsets are added to it rather than to
        // the current value, so they don't pile up. A rotation is carried in x.
        Vec3 origin = kind == ShakeKind::Position ? p->localPosition
                      : kind == ShakeKind::Scale  ? p->localScale
                                                  : Vec3{p->localRotation, 0, 0};
        return [p, kind, points, origin](float e) {
            // Clamped because an easing curve may leave 0..1, which would index outside the
            // points. With 6 points, e = 0.5 gives f = 2.5, halfway between points 2 and 3.
            float f = std::clamp(e, 0.0f, 1.0f) * (points.size() - 1);
            // At e = 1, f is the last index; stopping one earlier keeps i + 1 valid.
            size_t i = std::min(static_cast<size_t>(f), points.size() - 2);
            Vec3 off = Vec3::Lerp(points[i], points[i + 1], f - i);
            if (e >= 1) off = {};
            switch (kind) {
                case ShakeKind::Position: p->localPosition = origin + off; break;
                case ShakeKind::Scale: p->localScale = origin + off; break;
                // Rotation uses only the z strength, whose sign alternates from shake to shake.
                case ShakeKind::Rotation: p->localRotation = origin.x + off.z; break;
            }
        };
    }, options);
}

TweenRef Delay(const Object& owner, float seconds, std::function<void()> callback, bool unscaled) {
    // The empty function leaves nothing to apply, so the tween only lets time pass. If the owner
    // dies first the tween is dropped and the callback isn't called.
    TweenRef r = Custom(owner, seconds, [] { return std::function<void(float)>(); },
                        {.ease = Ease::Linear, .unscaled = unscaled});
    r.OnComplete(std::move(callback));
    return r;
}

Sequence NewSequence(const Object& owner) {
    auto t = std::make_unique<TweenData>();
    t->targetLife = owner.Life();
    t->target = &owner;
    // Its length comes from its items, not from `duration`. With no items it completes on the
    // first tick past its delay, so fill it before then.
    t->isSequence = true;
    t->options.ease = Ease::Linear;
    return Sequence(M().Add(std::move(t)));
}

int Kill(const Object& target, bool complete) { return M().KillTarget(target, complete); }
int ActiveCount() { return M().ActiveCount(); }

}  // namespace Tween

}  // namespace engine
