// Named animation clips of known length on an object, played one at a time.
#include "engine/anim/Animation.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"

namespace engine {

const AnimationClip* Animation::GetClip(const std::string& name) const {
    for (auto& c : clips)
        if (c && c->name == name) return c.get();
    return nullptr;
}

float Animation::ClipLength(const std::string& name) const {
    const AnimationClip* c = GetClip(name);
    return c ? c->length : 0.0f;
}

const std::string& Animation::CurrentClip() const {
    static const std::string none;
    return current_ ? current_->name : none;
}

bool Animation::Play(const std::string& name) {
    const AnimationClip* c = GetClip(name);
    if (!c) {
        spdlog::warn("Animation on '{}' has no clip named '{}'", gameObject().name, name);
        return false;
    }
    // Whoever awaited the clip this one replaces goes on once this one is set up.
    SignalPtr replaced = std::move(end_);
    current_ = c;
    time_ = 0;
    playing_ = true;
    Apply();
    if (replaced) replaced->Fire();
    return true;
}

void Animation::Stop() {
    playing_ = false;
    Ended();
}

void Animation::Ended() {
    if (!end_) return;
    SignalPtr end = std::move(end_);
    end->Fire();
}

Await Animation::End(const std::string& name) {
    if (!IsPlaying(name)) return {};
    if (!end_) end_ = Signal::Make();
    return {end_};
}

void Animation::OnDestroy() {
    if (!end_) return;
    SignalPtr end = std::move(end_);
    end->Release();
}

void Animation::Start() {
    if (playAutomatically && !defaultClip.empty() && !playing_) Play(defaultClip);
}

void Animation::OnEnable() {}
void Animation::OnDisable() {}

void Animation::Advance(float dt) {
    if (!playing_ || !current_) return;
    time_ += dt * speed;
    if (time_ >= current_->length) {
        if (current_->loop && current_->length > 0) {
            while (time_ >= current_->length) time_ -= current_->length;
        } else {
            time_ = current_->length;
            Apply();
            playing_ = false;
            Ended();
            return;
        }
    }
    Apply();
}

namespace {

Vec3 SampleKeys(const std::vector<AnimTrack::Key>& keys, float t) {
    if (keys.empty()) return {};
    if (t <= keys.front().time) return keys.front().value;
    for (size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].time) {
            const auto& a = keys[i - 1];
            const auto& b = keys[i];
            float span = b.time - a.time;
            return span > 0 ? Vec3::Lerp(a.value, b.value, (t - a.time) / span) : b.value;
        }
    }
    return keys.back().value;
}

/// The value of the last key at or before `t` (the first key before it): shown or
/// hidden holds until the next key, as sprite frames do.
Vec3 StepKey(const std::vector<AnimTrack::Key>& keys, float t) {
    if (keys.empty()) return {};
    Vec3 v = keys.front().value;
    for (const auto& k : keys)
        if (k.time <= t + 1e-6f) v = k.value;
    return v;
}

}  // namespace

void Animation::Apply() {
    if (!current_) return;
    for (const AnimTrack& track : current_->tracks) {
        GameObject* target = gameObject().FindChild(track.path);
        if (!target) continue;
        Transform& t = target->transform();
        Vec3 v = SampleKeys(track.keys, time_);
        switch (track.property) {
            case AnimTrack::Property::LocalPosition: t.localPosition = v; break;
            case AnimTrack::Property::LocalScale: t.localScale = v; break;
            case AnimTrack::Property::LocalRotation: t.localRotation = v.x; break;
            case AnimTrack::Property::Alpha:
                if (auto* sr = target->GetComponent<SpriteRenderer>()) sr->color.a = v.x;
                if (auto* g = target->GetComponent<Graphic>()) g->color.a = v.x;
                break;
            case AnimTrack::Property::FillAmount:
                if (auto* img = target->GetComponent<Image>()) img->fillAmount = v.x;
                break;
            case AnimTrack::Property::Active:
                // The object's own track too: a hint hand hidden between its uses shows
                // itself when its next clip starts.
                target->SetActive(StepKey(track.keys, time_).x > 0.5f);
                break;
            case AnimTrack::Property::Sprite: {
                SpritePtr frame;
                for (auto& [at, s] : track.frames)
                    if (at <= time_ + 1e-6f) frame = s;
                if (frame) {
                    if (auto* sr = target->GetComponent<SpriteRenderer>()) sr->sprite = frame;
                    if (auto* img = target->GetComponent<Image>()) img->sprite = frame;
                }
                break;
            }
        }
    }
}

bool Animation::DrivesOwnActive() const {
    if (!playing_ || !current_ || !enabled() || IsDestroying()) return false;
    const GameObject& self = gameObject();
    // Only an object hidden by itself: under a hidden parent it would stay unseen whatever
    // the clip says, and the parent's own clip (if any) is the one that brings it back.
    if (self.activeSelf() || (self.parent() && !self.parent()->activeInHierarchy())) return false;
    for (const AnimTrack& track : current_->tracks)
        if (track.property == AnimTrack::Property::Active && track.path.empty()) return true;
    return false;
}

void AnimationSystem::Add(Animation& a) { items_.push_back(&a); }

void AnimationSystem::Remove(Animation& a) { std::replace(items_.begin(), items_.end(), &a, static_cast<Animation*>(nullptr)); }

void AnimationSystem::Tick(float scaledDelta, float realDelta) {
    const size_t n = items_.size();
    for (size_t i = 0; i < n; ++i) {
        Animation* a = items_[i];
        if (a && (a->isActiveAndEnabled() || a->DrivesOwnActive())) a->Advance(a->unscaled ? realDelta : scaledDelta);
    }
    items_.erase(std::remove(items_.begin(), items_.end(), nullptr), items_.end());
}

}  // namespace engine
