// Owns and advances every tween; the frame loop ticks it once per frame.
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>

namespace engine {

uint64_t TweenManager::Add(std::unique_ptr<TweenData> tween) {
    // Ids only count up and order_ follows them, so tweens advance in the order they were made.
    uint64_t id = nextId_++;
    tween->id = id;
    order_.push_back(id);
    tweens_[id] = std::move(tween);
    return id;
}

TweenData* TweenManager::Find(uint64_t id) {
    auto it = tweens_.find(id);
    return it == tweens_.end() ? nullptr : it->second.get();
}

// Length including the tween's own delay: delay 0.5, duration 1 and 3 loops give 3.5. Endless
// loops count once.
float TweenManager::TotalDuration(const TweenData& tw) const {
    if (tw.isSequence) {
        float end = 0;
        for (auto& item : tw.items) {
            float len = 0;
            if (item.tween) {
                auto it = tweens_.find(item.tween);
                if (it != tweens_.end()) len = TotalDuration(*it->second);
            }
            end = std::max(end, item.at + len);
        }
        return tw.options.delay + end;
    }
    int loops = tw.options.loops < 0 ? 1 : std::max(1, tw.options.loops);
    return tw.options.delay + tw.duration * loops;
}

// Applies the state at time t, delay included, and returns true once the end is reached. Marking
// `tw` finished is left to the caller, but ended children are completed here. With delay 1 and t =
// 3, a child placed at 1.5 is sent to 0.5.
bool TweenManager::Goto(TweenData& tw, float t) {
    if (tw.killed) return true;
    if (tw.isSequence) {
        float local = t - tw.options.delay;
        if (local < 0) return false;
        bool allDone = true;
        for (auto& item : tw.items) {
            if (local < item.at) {
                allDone = false;
                // Insert accepts any time, so the items may be unsorted and later ones still have
                // to be looked at.
                continue;
            }
            if (!item.tween) {
                if (!item.fired) {
                    // Set before the call, so a callback that leads back into this sequence can't
                    // fire a second time.
                    item.fired = true;
                    if (item.callback) item.callback();
                }
                continue;
            }
            TweenData* child = Find(item.tween);
            if (!child || child->finished || child->killed) continue;
            // The life record comes first: the target pointer may only be followed while it says
            // alive.
            if (!child->targetLife->alive || child->target->IsDestroying()) {
                Drop(*child);
                continue;
            }
            if (Goto(*child, local - item.at)) {
                child->finished = true;
                if (child->onComplete) child->onComplete();
                Settle(*child);
            } else {
                allDone = false;
            }
        }
        // The time test keeps the sequence at its full length even when a child was dropped early.
        return allDone && local >= TotalDuration(tw) - tw.options.delay;
    }

    float active = t - tw.options.delay;
    if (active < 0) return false;
    if (!tw.started) {
        tw.started = true;
        // Start values are read here, once, after the delay has passed.
        tw.apply = tw.begin ? tw.begin() : nullptr;
    }
    EaseParams params{tw.options.overshoot, tw.options.amplitude, tw.options.period};
    auto applyAt = [&](float p) {
        if (tw.apply) tw.apply(Evaluate(tw.options.ease, p, params));
    };
    // Jumps to the end, and keeps the divisions below away from zero.
    if (tw.duration <= 0) {
        applyAt(1);
        return true;
    }
    const int loops = tw.options.loops;
    if (loops == 1 || loops == 0) {
        float p = active / tw.duration;
        applyAt(std::min(p, 1.0f));
        return p >= 1;
    }
    float cycles = active / tw.duration;
    if (loops > 0 && cycles >= loops) {
        // An even number of yoyo loops ends on a backward pass, so the value finishes at its
        // start.
        bool reversed = tw.options.loopType == LoopType::Yoyo && loops % 2 == 0;
        applyAt(reversed ? 0.0f : 1.0f);
        return true;
    }
    int cycle = static_cast<int>(std::floor(cycles));
    float frac = cycles - cycle;
    // Odd cycles run backwards: at 1.25 durations the cycle is 1 and the fraction 0.25 becomes
    // 0.75.
    if (tw.options.loopType == LoopType::Yoyo && cycle % 2 == 1) frac = 1 - frac;
    applyAt(frac);
    return false;
}

// Tells waiters how the tween ended, so the flags must be set before the call. Killed outranks
// finished.
void TweenManager::Settle(TweenData& tw) {
    if (!tw.done) return;
    if (tw.finished && !tw.killed)
        tw.done->Fire();
    else if (tw.killed)
        tw.done->Release();
}

void TweenManager::Drop(TweenData& tw) {
    tw.killed = true;
    Settle(tw);
}

void TweenManager::Finish(TweenData& tw, bool fireCallback) {
    // A callback run inside Goto may have killed this tween already; then it must not complete as
    // well.
    if (tw.finished || tw.killed) return;
    // Set before onComplete, so a Kill from that callback finds an ended tween and does nothing.
    tw.finished = true;
    if (tw.isSequence)
        for (auto& item : tw.items)
            if (TweenData* child = Find(item.tween)) {
                child->finished = true;
                Settle(*child);
            }
    if (fireCallback && tw.onComplete) tw.onComplete();
    Settle(tw);
}

void TweenManager::Tick(float scaledDelta, float realDelta) {
    // Tweens added by callbacks during the loop first advance on the next tick. Indexing is used
    // because such an Add may reallocate order_.
    const size_t n = order_.size();
    for (size_t i = 0; i < n; ++i) {
        TweenData* tw = Find(order_[i]);
        if (!tw || tw->parent || tw->finished || tw->killed) continue;
        if (!tw->targetLife->alive || tw->target->IsDestroying()) {
            Drop(*tw);  // dies with its target, silently
            continue;
        }
        tw->elapsed += tw->options.unscaled ? realDelta : scaledDelta;
        if (Goto(*tw, tw->elapsed)) Finish(*tw, true);
    }
    // Remove what ended; a sequence's children go with it.
    std::vector<uint64_t> keep, gone;
    keep.reserve(order_.size());
    for (uint64_t id : order_) {
        TweenData* tw = Find(id);
        if (!tw) continue;
        TweenData* parent = tw->parent ? Find(tw->parent) : nullptr;
        // Children are skipped by the loop above, so without their sequence nothing would ever
        // advance them.
        bool parentGone = tw->parent && (!parent || parent->finished || parent->killed);
        (tw->finished || tw->killed || parentGone ? gone : keep).push_back(id);
    }
    // A child that goes with its sequence before its own end never completes.
    for (uint64_t id : gone)
        if (TweenData* tw = Find(id); tw && tw->done && tw->done->pending()) tw->done->Release();
    // Ended tweens are only flagged until this point, so a Kill from a callback doesn't free data
    // the loop is still using.
    for (uint64_t id : gone) tweens_.erase(id);
    order_ = std::move(keep);
}

void TweenManager::Kill(uint64_t id, bool complete) {
    TweenData* tw = Find(id);
    if (!tw || tw->finished || tw->killed) return;
    if (complete) {
        // Goes slightly past the end so that rounding can't stop it short. For a sequence this
        // also runs the callbacks and child completions still outstanding.
        Goto(*tw, TotalDuration(*tw) + 1e-4f);
        Finish(*tw, true);
    } else {
        if (tw->isSequence)
            for (auto& item : tw->items)
                if (TweenData* child = Find(item.tween)) Drop(*child);
        Drop(*tw);
    }
}

int TweenManager::KillTarget(const Object& target, bool complete) {
    int n = 0;
    // Works on a copy, since completion callbacks may add tweens to order_. Children of a sequence
    // are left to their sequence.
    for (uint64_t id : std::vector<uint64_t>(order_)) {
        TweenData* tw = Find(id);
        if (tw && tw->target == &target && !tw->finished && !tw->killed && !tw->parent) {
            Kill(id, complete);
            ++n;
        }
    }
    return n;
}

// A sequence counts as one, whatever it contains.
int TweenManager::ActiveCount() const {
    int n = 0;
    for (auto& [id, tw] : tweens_)
        if (!tw->finished && !tw->killed && !tw->parent) ++n;
    return n;
}

}  // namespace engine
