// One bite mark on a dish: when it is shown, it bites a round piece out of the food's pictures.
#include "game/Scripts/Eating/BiteMark.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Art/Painter.h"
#include "game/Scripts/Eating/BitesHandler.h"

namespace sizzle {

using namespace engine;

namespace {

constexpr const char* kPrivateSuffix = " (bitten)";

bool IsPrivate(const Sprite& s) {
    const std::string suffix = kPrivateSuffix;
    return s.name.size() >= suffix.size() && s.name.compare(s.name.size() - suffix.size(), suffix.size(), suffix) == 0;
}

/// The renderer's own copy of its picture, made on the first bite.
Sprite& PrivateSprite(SpriteRenderer& sr) {
    if (IsPrivate(*sr.sprite)) return const_cast<Sprite&>(*sr.sprite);
    const Sprite& shared = *sr.sprite;
    auto texture = std::make_shared<Texture>(shared.texture->Width(), shared.texture->Height(),
                                             shared.texture->Name() + kPrivateSuffix);
    texture->Pixels() = shared.texture->Pixels();
    auto copy = std::make_shared<Sprite>(shared);
    copy->texture = texture;
    copy->name = shared.name + kPrivateSuffix;
    sr.sprite = copy;
    return *copy;
}

/// Erases the world circle (`center`, `worldRadius`) from the picture of `sr`.
void EraseFrom(SpriteRenderer& sr, Vec3 center, float worldRadius) {
    if (!sr.sprite || !sr.sprite->texture) return;
    const Transform& t = sr.transform();
    Vec2 size = sr.DrawSize();
    Vec3 scale = t.lossyScale();
    if (size.x <= 0 || size.y <= 0 || scale.x == 0 || scale.y == 0) return;
    Vec2 pivot = sr.useCustomSize ? Vec2{0.5f, 0.5f} : sr.sprite->pivot;
    Vec3 local = t.InverseTransformPoint(center);
    float u = local.x / size.x + pivot.x, v = local.y / size.y + pivot.y;
    if (sr.flipX) u = 1 - u;
    if (sr.flipY) v = 1 - v;
    const Rect& r = sr.sprite->rect;
    float pixelRadius = worldRadius / std::fabs(scale.x) / size.x * r.w;
    // A bite far from this picture leaves it untouched (and unshared).
    float margin = pixelRadius / r.w;
    if (u < -margin || u > 1 + margin || v < -pixelRadius / r.h || v > 1 + pixelRadius / r.h) return;
    Sprite& own = PrivateSprite(sr);
    Painter painter(*own.texture);
    painter.EraseCircle({r.x + u * r.w, r.y + (1 - v) * r.h}, pixelRadius);
}

}  // namespace

void BiteMark::TakeBite() {
    if (bitten_) return;
    bitten_ = true;
    // The food is the object with the bite handler; a mark without one bites its parent.
    GameObject* food = gameObject().parent();
    if (auto* handler = gameObject().GetComponentInParent<BitesHandler>()) food = &handler->gameObject();
    if (!food) return;
    Vec3 center = transform().position();
    float worldRadius = radius * std::fabs(transform().lossyScale().x);
    for (SpriteRenderer* sr : food->GetComponentsInChildren<SpriteRenderer>()) EraseFrom(*sr, center, worldRadius);
}

}  // namespace sizzle
