// Reads the hint hands on the screen: where each one is and what gesture its clip shows.
#include "game/Bot/HintReader.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/Art/HandArt.h"
#include "game/Bot/ScreenLocator.h"

namespace sizzle::bot {

using namespace engine;

namespace {

constexpr Vec2 kFingertip = kHandFingertip;
/// Travel below this share of the screen height is a finger dipping, not a drag.
constexpr float kTapTravel = 0.06f;
/// A key the finger rests on at least this long (game seconds) makes a dip a hold.
constexpr float kHoldRest = 0.5f;

const AnimTrack* TrackOf(const AnimationClip& clip, AnimTrack::Property property, const std::string* path = nullptr) {
    for (const AnimTrack& t : clip.tracks)
        if (t.property == property && (!path || t.path == *path)) return &t;
    return nullptr;
}

/// The hand is drawn at some time of the clip: its alpha or Active keys show it.
bool ClipShowsHand(const AnimationClip& clip, const std::string& handPath, const GameObject& hand) {
    if (const AnimTrack* alpha = TrackOf(clip, AnimTrack::Property::Alpha, &handPath))
        return std::any_of(alpha->keys.begin(), alpha->keys.end(), [](const AnimTrack::Key& k) { return k.value.x > 0.05f; });
    if (const AnimTrack* active = TrackOf(clip, AnimTrack::Property::Active, &handPath))
        return std::any_of(active->keys.begin(), active->keys.end(), [](const AnimTrack::Key& k) { return k.value.x > 0.5f; });
    if (auto* sprite = hand.GetComponent<SpriteRenderer>()) return sprite->color.a > 0.05f;
    if (auto* graphic = hand.GetComponent<Graphic>()) return graphic->color.a > 0.05f;
    return true;
}

/// The fingertip's screen point with the hand at local position `local`.
Vec2 Fingertip(const GameObject& hand, Vec3 local) {
    if (auto* rt = hand.GetComponent<RectTransform>(); rt && rt->canvas()) {
        auto* parent = hand.parent() ? hand.parent()->GetComponent<RectTransform>() : nullptr;
        const Vec2 scale = parent ? parent->CanvasScale() : Vec2{1, 1};
        const Vec2 origin = parent ? parent->CanvasCenter() : Vec2{};
        const Vec2 at{origin.x + local.x * scale.x, origin.y + local.y * scale.y};
        const Vec2 size = rt->Size(), own = rt->CanvasScale();
        const Vec2 tip{at.x + kFingertip.x * size.x * own.x, at.y + kFingertip.y * size.y * own.y};
        return rt->canvas()->CanvasToScreen(tip);
    }
    const Transform* parent = hand.transform().parent();
    const Vec3 world = parent ? parent->TransformPoint(local) : local;
    Vec2 size{0, 0};
    if (auto* sprite = hand.GetComponent<SpriteRenderer>()) {
        const Rect b = sprite->Bounds();
        size = {b.w, b.h};
    }
    return WorldToScreen({world.x + kFingertip.x * size.x, world.y + kFingertip.y * size.y, 0});
}

}  // namespace

std::optional<HintGesture> ReadHint(const GameObject& hint) {
    auto* anim = hint.GetComponent<Animation>();
    if (!anim || !anim->IsPlaying()) return std::nullopt;
    const AnimationClip* clip = anim->GetClip(anim->CurrentClip());
    if (!clip || !clip->loop) return std::nullopt;  // a hint shows in a loop; a resting clip ends
    const AnimTrack* moves = TrackOf(*clip, AnimTrack::Property::LocalPosition);
    const std::string handPath = moves ? moves->path : "";
    const GameObject* hand = handPath.empty() ? &hint : hint.FindChild(handPath);
    if (!hand) return std::nullopt;
    // The hand hides itself with its own Active key, so only its parent has to be shown.
    const bool shown = handPath.empty() ? (!hint.parent() || hint.parent()->activeInHierarchy()) && hint.activeInHierarchy()
                                        : hand->activeInHierarchy();
    if (!shown || !ClipShowsHand(*clip, handPath, *hand)) return std::nullopt;

    HintGesture g;
    g.clip = clip->name;
    g.hint = const_cast<GameObject*>(&hint);
    g.onCanvas = hand->GetComponent<RectTransform>() != nullptr;
    std::vector<float> times;
    if (moves)
        for (const AnimTrack::Key& k : moves->keys) {
            g.path.push_back(Fingertip(*hand, k.value));
            times.push_back(k.time);
        }
    if (g.path.empty()) {
        g.path.push_back(Fingertip(*hand, hand->transform().localPosition));
        times.push_back(0);
    }
    float travel = 0;
    size_t deepest = 0;
    for (size_t i = 0; i < g.path.size(); ++i)
        if (float d = Vec2::Distance(g.path[i], g.path.front()); d > travel) {
            travel = d;
            deepest = i;
        }
    const float screenHeight = Engine::Current().backend().ScreenSize().y;
    const float tapTravel = kTapTravel * screenHeight;
    if (travel >= tapTravel) {
        g.kind = HintGesture::Kind::Drag;
        g.press = g.path.front();
        g.loops = Vec2::Distance(g.path.front(), g.path.back()) < tapTravel;
        return g;
    }
    g.press = g.path[deepest];
    // A dip that rests on its deepest point for a long key is a hold of that length.
    for (size_t i = 0; i + 1 < g.path.size(); ++i)
        if (Vec2::Distance(g.path[i], g.press) < 2 && Vec2::Distance(g.path[i + 1], g.press) < 2)
            g.holdSeconds = std::max(g.holdSeconds, times[i + 1] - times[i]);
    g.kind = g.holdSeconds >= kHoldRest ? HintGesture::Kind::Hold : HintGesture::Kind::Tap;
    if (g.kind == HintGesture::Kind::Tap) g.holdSeconds = 0;
    return g;
}

std::vector<HintGesture> VisibleHints() {
    std::vector<HintGesture> out;
    for (GameObject* o : Engine::Current().AllObjects(true))
        if (o->name == kHintName)
            if (auto g = ReadHint(*o)) out.push_back(std::move(*g));
    std::stable_sort(out.begin(), out.end(), [](const HintGesture& a, const HintGesture& b) { return a.onCanvas && !b.onCanvas; });
    return out;
}

}  // namespace sizzle::bot
