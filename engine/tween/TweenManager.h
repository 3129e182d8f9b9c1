// Owns and advances every tween; the frame loop ticks it once per frame.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/routine/Signal.h"
#include "engine/tween/Tween.h"

namespace engine {

struct TweenData {
    uint64_t id = 0;
    std::shared_ptr<LifeFlag> targetLife;
    const Object* target = nullptr;
    float duration = 0;
    TweenOptions options;
    std::function<std::function<void(float)>()> begin;
    std::function<void(float)> apply;
    std::function<void()> onComplete;
    float elapsed = 0;  // includes the delay
    bool started = false, finished = false, killed = false;
    uint64_t parent = 0;  // the sequence driving it, if any
    SignalPtr done;       // made when a routine awaits the tween

    // Sequences only.
    struct Item {
        float at;
        uint64_t tween;  // 0 for a callback
        std::function<void()> callback;
        bool fired = false;
    };
    bool isSequence = false;
    std::vector<Item> items;
    float lastAppendStart = 0;
};

class TweenManager {
public:
    uint64_t Add(std::unique_ptr<TweenData> tween);
    TweenData* Find(uint64_t id);
    void Tick(float scaledDelta, float realDelta);
    int KillTarget(const Object& target, bool complete);
    void Kill(uint64_t id, bool complete);
    int ActiveCount() const;
    std::mt19937& Random() { return rng_; }

private:
    /// Moves the tween to local time `t`; returns true when it has reached its end.
    bool Goto(TweenData& tw, float t);
    void Finish(TweenData& tw, bool fireCallback);
    /// Marks the tween killed (no callback) and releases whoever awaits it.
    void Drop(TweenData& tw);
    /// Fires or releases the tween's signal to match how it ended.
    static void Settle(TweenData& tw);
    float TotalDuration(const TweenData& tw) const;

    std::unordered_map<uint64_t, std::unique_ptr<TweenData>> tweens_;
    std::vector<uint64_t> order_;  // creation order, so ticks are deterministic
    uint64_t nextId_ = 1;
    std::mt19937 rng_{12345};
};

}  // namespace engine
