// A room on a screen taller than the game's 9:16: the wall goes on above the picture and the
// table's front below it.
#include "game/Scripts/Utils/TallScreenEdges.h"

#include <algorithm>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Canvas.h"

namespace sizzle {

using namespace engine;

namespace {

// Less than this much uncovered is a rounding, not a tall screen.
constexpr float kSlack = 0.01f;

/// One row of `from`, `inset` pixels in from its top (or bottom) edge.
SpritePtr EdgeRow(const SpritePtr& from, bool upper, float inset) {
    auto row = std::make_shared<Sprite>(*from);
    row->name = from->name + (upper ? " (upper edge)" : " (lower edge)");
    const float y = upper ? from->rect.y + std::min(inset, from->rect.h - 1)
                          : from->rect.y + from->rect.h - 1 - std::min(inset, from->rect.h - 1);
    row->rect = {from->rect.x, y, from->rect.w, 1};
    return row;
}

/// Shows `edge` as `source`'s edge row stretched from `from` to `to` (world y), or hides it.
void Place(SpriteRenderer& edge, const SpriteRenderer& source, float from, float to) {
    const Rect b = source.Bounds();
    const bool shown = source.visible && source.gameObject().activeInHierarchy() && to - from > kSlack;
    edge.visible = shown;
    if (!shown) return;
    edge.color = source.color;
    edge.sortingLayer = source.sortingLayer;
    edge.sortingOrder = source.sortingOrder;
    edge.useCustomSize = true;
    edge.size = {b.w, to - from};
    edge.transform().SetPosition({b.x + b.w * 0.5f, (from + to) * 0.5f, source.transform().position().z});
}

}  // namespace

void TallScreenEdges::LateUpdate() {
    const Camera* camera = Camera::main();
    if (!camera) return;
    // Only a screen taller than the game's 9:16: on the design's own shape the camera's fit
    // may show a sliver past the pictures, which stays as it always was.
    if (!TallerThanDesign(Engine::Current().backend().ScreenSize())) {
        for (SpriteRenderer* edge : {upper_, lower_, floor_})
            if (edge) edge->visible = false;
        return;
    }
    const float viewTop = camera->ViewTop();
    const float viewBottom = camera->ViewBottom();
    // Made the first time a picture leaves a gap: a 9:16 screen never has one.
    const auto follow = [](SpriteRenderer* source, SpriteRenderer*& edge, SpritePtr& from, const char* name, bool upper,
                           float inset, float low, float high) {
        if (!source || !source->sprite) return;
        if (!edge) {
            if (high - low <= kSlack) return;
            edge = &GameObject::Create(name).AddComponent<SpriteRenderer>();
        }
        if (from != source->sprite) {
            from = source->sprite;
            edge->sprite = EdgeRow(source->sprite, upper, inset);
        }
        Place(*edge, *source, low, high);
    };
    if (top) {
        const Rect b = top->Bounds();
        follow(top, upper_, upperFrom_, "WallAbove", true, topRowInset, b.y + b.h, viewTop);
        // Its floor too, behind the table, where the table is narrower than the view.
        follow(top, floor_, floorFrom_, "FloorBelow", false, topRowInset, viewBottom, b.y);
    }
    if (bottom && bottom->sprite && bottom->sprite->rect.h > 0) {
        const Rect b = bottom->Bounds();
        // Over the rows below the one taken too: they hold the table's rounded corners.
        const float over = b.h * bottomRowInset / bottom->sprite->rect.h;
        follow(bottom, lower_, lowerFrom_, "TableBelow", false, bottomRowInset, viewBottom, b.y + over);
    }
}

void CoversTallCanvas::Fit() {
    auto* rect = gameObject().GetComponent<RectTransform>();
    const GameObject* parent = gameObject().parent();
    const Canvas* canvas = parent ? parent->GetComponent<Canvas>() : nullptr;
    if (!rect || !canvas) return;
    if (!seen_) {
        made_ = rect->sizeDelta;
        seen_ = true;
    }
    if (!TallerThanDesign(Engine::Current().backend().ScreenSize())) {
        rect->sizeDelta = made_;
        return;
    }
    const Vec2 size = canvas->CanvasSize();
    rect->sizeDelta = {std::max(made_.x, size.x), std::max(made_.y, size.y)};
}

}  // namespace sizzle
