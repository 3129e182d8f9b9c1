// Builds the frame's draw list from the world's sprites and the UI canvases.
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/QuadRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"

namespace engine {

namespace {

// Turns the object tree into a flat list of draw commands in screen pixels, back to front.
// Renderer::Build walks the scenes once with WalkWorld, which gathers world items, masks and
// top-level canvases in a SceneWalk. EmitWorld then resolves masks, sorts the items and appends
// them, and BuildCanvasNode appends each canvas tree after them, so the UI lies over the world.
// Masks have to wait until the walk is over, because a mask may sit later in the tree than the
// sprite it affects. Fade and clip are passed down by value, so a branch cannot affect its
// siblings.
Rect NormalisedSrc(const Sprite& s) {
    if (!s.texture) return {0, 0, 1, 1};
    float w = static_cast<float>(s.texture->Width()), h = static_cast<float>(s.texture->Height());
    return {s.rect.x / w, s.rect.y / h, s.rect.w / w, s.rect.h / h};
}

struct WorldItem {
    int layer, order;
    size_t seq;
    DrawCommand cmd;
};

// Takes the first mask in walk order that has a sprite and is active; further masks are not
// combined with it. With no such mask the result is empty and the command carries no mask, even
// for a sprite meant to show only inside one.
std::optional<DrawMask> FindMask(const Camera& cam, const std::vector<SpriteMask*>& masks, bool inside) {
    for (SpriteMask* m : masks) {
        if (!m->sprite || !m->gameObject().activeInHierarchy()) continue;
        const Transform& t = m->transform();
        Vec2 ws = m->sprite->WorldSize();
        Vec3 scale = t.lossyScale();
        // Offset from the pivot to the picture's middle, since commands are placed by their
        // centre. A 2 by 1 unit sprite with pivot (0, 0) gives (1, 0.5), and the centred pivot
        // gives (0, 0).
        Vec3 local{(0.5f - m->sprite->pivot.x) * ws.x, (0.5f - m->sprite->pivot.y) * ws.y, 0};
        Vec3 c = cam.WorldToScreenPoint(t.TransformPoint(local));
        float upp = cam.UnitsPerPixel();
        DrawMask mask;
        mask.texture = m->sprite->texture;
        mask.src = NormalisedSrc(*m->sprite);
        mask.center = {c.x, c.y};
        mask.size = {std::fabs(ws.x * scale.x) / upp, std::fabs(ws.y * scale.y) / upp};
        mask.rotation = -t.rotation();
        mask.inside = inside;
        return mask;
    }
    return std::nullopt;
}

/// What one walk over the scene finds: world items, masks, top-level canvases.
struct SceneWalk {
    std::vector<WorldItem> items;
    std::vector<SpriteMask*> masks;
    struct MaskedItem {
        size_t item;
        bool inside;
    };
    std::vector<MaskedItem> masked;
    struct TopCanvas {
        Canvas* canvas;
        float alpha;  // of the fade groups above the canvas object
    };
    std::vector<TopCanvas> canvases;
    size_t seq = 0;
};

// Objects below a canvas are the canvas's to draw; the rest are world objects. Inactive
// and dying objects are skipped with their children, as the loaded-object list skips them.
void WalkWorld(const Camera* cam, GameObject& o, float fadeAbove, SceneWalk& w) {
    // Checking the object's own flag is enough, because the walk never gets below an inactive
    // parent.
    if (!o.activeSelf() || o.IsDestroying()) return;
    if (Canvas* canvas = o.GetComponent<Canvas>()) {
        // The alpha handed on leaves out a FadeGroup on the canvas object itself. BuildCanvasNode
        // starts at that object and applies it there; counting it here too would turn 0.5 into
        // 0.25.
        w.canvases.push_back({canvas, fadeAbove});
        return;
    }
    o.ForEachComponent<SpriteMask>([&](SpriteMask& m) { w.masks.push_back(&m); });
    if (cam) {
        float upp = cam->UnitsPerPixel();
        const Transform& t = o.transform();
        o.ForEachComponent<SpriteRenderer>([&](SpriteRenderer& sr) {
            if (!sr.visible || !sr.sprite || sr.color.a <= 0) return;
            Vec2 ds = sr.DrawSize();
            // A custom size is laid out around the object's position, ignoring the sprite's pivot;
            // SpriteRenderer::Bounds follows the same rule.
            Vec2 pivot = sr.useCustomSize ? Vec2{0.5f, 0.5f} : sr.sprite->pivot;
            Vec3 scale = t.lossyScale();
            Vec3 center = cam->WorldToScreenPoint(t.TransformPoint({(0.5f - pivot.x) * ds.x, (0.5f - pivot.y) * ds.y, 0}));
            DrawCommand cmd;
            cmd.texture = sr.sprite->texture;
            cmd.src = NormalisedSrc(*sr.sprite);
            cmd.center = {center.x, center.y};
            cmd.size = {std::fabs(ds.x * scale.x) / upp, std::fabs(ds.y * scale.y) / upp};
            cmd.rotation = -t.rotation();
            // The size above is made positive, so mirroring by a negative scale has to travel in
            // the flip flags. A flipped sprite under a negative scale is mirrored twice and comes
            // out unflipped.
            cmd.flipX = sr.flipX != (scale.x < 0);
            cmd.flipY = sr.flipY != (scale.y < 0);
            cmd.color = sr.color;
            // Must run before the push below: the current item count is the index this sprite is
            // about to get.
            if (sr.maskInteraction != MaskInteraction::None)
                w.masked.push_back({w.items.size(), sr.maskInteraction == MaskInteraction::VisibleInsideMask});
            w.items.push_back({sr.sortingLayer, sr.sortingOrder, w.seq++, std::move(cmd)});
        });
        o.ForEachComponent<QuadRenderer>([&](QuadRenderer& q) {
            if (!q.material) return;
            Vec3 scale = t.lossyScale();
            // A quad has no pivot, so the object's position is already its centre.
            Vec3 center = cam->WorldToScreenPoint(t.position());
            DrawCommand cmd;
            cmd.texture = q.material->mainTexture();
            cmd.center = {center.x, center.y};
            cmd.size = {std::fabs(q.size.x * scale.x) / upp, std::fabs(q.size.y * scale.y) / upp};
            cmd.rotation = -t.rotation();
            cmd.color = q.color;
            w.items.push_back({q.sortingLayer, q.sortingOrder, w.seq++, std::move(cmd)});
        });
        o.ForEachComponent<ParticleSystem>([&](ParticleSystem& ps) {
            for (auto& p : ps.particles()) {
                // Fraction of the particle's life that has passed, used to blend its colour: age 1
                // of lifetime 4 lies a quarter of the way from startColor to endColor.
                float life = p.age / p.lifetime;
                Vec3 c = cam->WorldToScreenPoint(p.position);
                DrawCommand cmd;
                cmd.texture = ps.sprite ? ps.sprite->texture : nullptr;
                if (ps.sprite) cmd.src = NormalisedSrc(*ps.sprite);
                cmd.center = {c.x, c.y};
                cmd.size = {p.size / upp, p.size / upp};
                cmd.color = Color::Lerp(ps.startColor, ps.endColor, life);
                w.items.push_back({ps.sortingLayer, ps.sortingOrder, w.seq++, std::move(cmd)});
            }
        });
    }
    // Only canvases found further down use this product; the world items above take their colour
    // without it.
    if (auto* g = o.GetComponent<FadeGroup>()) fadeAbove *= g->alpha;
    for (size_t i = 0; i < o.children().size(); ++i) WalkWorld(cam, *o.children()[i], fadeAbove, w);
}

void EmitWorld(const Camera& cam, SceneWalk& w, DrawList& out) {
    // Has to come before the sort, since the masked entries refer to items by their index in walk
    // order.
    for (const auto& m : w.masked) w.items[m.item].cmd.mask = FindMask(cam, w.masks, m.inside);
    std::stable_sort(w.items.begin(), w.items.end(), [](const WorldItem& a, const WorldItem& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        // Equal layer and order fall back to walk order, so a later object or component is drawn
        // over an earlier one.
        return a.seq < b.seq;
    });
    for (auto& it : w.items) out.commands.push_back(std::move(it.cmd));
}

std::optional<Rect> Intersect(std::optional<Rect> a, Rect b) {
    // No clip yet means unlimited, so the new rectangle is taken whole.
    if (!a) return b;
    float x0 = std::max(a->x, b.x), y0 = std::max(a->y, b.y);
    float x1 = std::min(a->x + a->w, b.x + b.w), y1 = std::min(a->y + a->h, b.y + b.h);
    // Rectangles that don't meet give zero size, which is still a clip and differs from having
    // none. Spans 0 to 100 and 150 to 200 give x0 = 150, x1 = 100 and width 0.
    return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

/// The element above a node on the canvas: its rect and where it sits (null rect: none).
struct ParentPlace {
    const RectTransform* rect = nullptr;
    RectTransform::Place place;
};

// Each node's place comes from its parent's, computed once on the way down.
void BuildCanvasNode(const Canvas& canvas, float k, GameObject& o, const ParentPlace& parent, float alpha,
                     std::optional<Rect> clip, DrawList& out) {
    if (!o.activeSelf() || o.IsDestroying()) return;
    if (auto* g = o.GetComponent<FadeGroup>()) alpha *= g->alpha;
    // Alpha is multiplied on the way down, so an almost invisible node ends its whole subtree
    // here.
    if (alpha <= 0.001f) return;
    auto* rt = o.GetComponent<RectTransform>();
    // Stays empty for an object without a RectTransform, so its children are placed as if nothing
    // were above them.
    ParentPlace here;
    if (rt) {
        here.rect = rt;
        here.place = rt->PlaceIn(parent.rect, parent.rect ? &parent.place : nullptr);
        const RectTransform::Place& place = here.place;
        auto corners = rt->CanvasCorners(place);
        // The midpoint of two opposite corners is the centre however the rectangle is rotated.
        Vec2 center = canvas.CanvasToScreen((corners[0] + corners[2]) * 0.5f);
        Vec2 size = place.size;
        Vec2 scale = RectTransform::CanvasScale(place);
        Vec2 px{size.x * scale.x * k, size.y * scale.y * k};
        float rot = -RectTransform::CanvasRotation(place);
        Button* button = o.GetComponent<Button>();
        o.ForEachComponent<Image>([&](Image& image) {
            Image* img = &image;
            if (!img->visible) return;
            DrawCommand cmd;
            cmd.texture = img->sprite ? img->sprite->texture : nullptr;
            if (img->sprite) cmd.src = NormalisedSrc(*img->sprite);
            cmd.center = center;
            cmd.size = px;
            if (img->preserveAspect && img->sprite && img->sprite->rect.h > 0) {
                float aspect = img->sprite->rect.w / img->sprite->rect.h;
                // Shrinks the side that is too long, so the picture fits inside the rect. A square
                // sprite in a 200 by 100 rect has 2 > 1 and becomes 100 wide.
                if (px.x / px.y > aspect) cmd.size.x = px.y * aspect; else cmd.size.y = px.x / aspect;
            }
            cmd.rotation = rot;
            cmd.color = img->color;
            // The button's state tints its target graphic, or each image on this object when no
            // target is set.
            if (button && (!button->targetGraphic || button->targetGraphic == img)) cmd.color = cmd.color * button->StateTint();
            cmd.color.a *= alpha;
            if (img->type == Image::Type::Filled) {
                float f = Clamp01(img->fillAmount);
                if (img->fillMethod == Image::FillMethod::Horizontal) {
                    float full = cmd.size.x;
                    cmd.size.x = full * f;
                    // Moves the centre so the left edge stays put. At full width 100 and fill 0.25
                    // the width is 25 and the centre moves left by 37.5; the source is cut by the
                    // same share, so the picture is cropped and not squeezed.
                    cmd.center.x -= (full - cmd.size.x) * 0.5f;
                    cmd.src.w *= f;
                } else {
                    float full = cmd.size.y;
                    cmd.size.y = full * f;
                    cmd.center.y += (full - cmd.size.y) * 0.5f;
                    // Keeps the end of the source with the larger y, matching the centre's move
                    // towards larger y. This must read src.h before the next line shortens it.
                    cmd.src.y += cmd.src.h * (1 - f);
                    cmd.src.h *= f;
                }
                if (f <= 0) return;
            }
            cmd.clip = clip;
            out.commands.push_back(std::move(cmd));
        });
        o.ForEachComponent<Text>([&](Text& label) {
            Text* text = &label;
            // A label faded out fades its colour runs too: nothing to draw.
            if (!text->visible || text->text.empty() || text->color.a <= 0) return;
            DrawCommand cmd;
            cmd.kind = DrawCommand::Kind::Text;
            // The runs carry their final colours (plain text the label's, a <color> run
            // its own); the tint only fades the block with its panel, so a run's colour
            // is never multiplied by the label's.
            cmd.lines = ParseRichText(text->text, text->color, text->richText);
            cmd.center = center;
            cmd.size = px;
            cmd.rotation = rot;
            cmd.fontSize = text->fontSize * scale.y * k;
            cmd.align = text->alignment;
            cmd.bold = text->bold;
            cmd.color = Color{1, 1, 1, alpha};
            cmd.clip = clip;
            out.commands.push_back(std::move(cmd));
        });
        o.ForEachComponent<ParticleSystem>([&](ParticleSystem& system) {
            ParticleSystem* ps = &system;
            Vec2 origin = (corners[0] + corners[2]) * 0.5f;
            Vec3 emitter = o.transform().position();
            for (auto& p : ps->particles()) {
                DrawCommand cmd;
                cmd.texture = ps->sprite ? ps->sprite->texture : nullptr;
                if (ps->sprite) cmd.src = NormalisedSrc(*ps->sprite);
                // Particles live in world space, so their offset from the emitter is taken as
                // canvas units around the rect's centre.
                cmd.center = canvas.CanvasToScreen(origin + Vec2{p.position.x - emitter.x, p.position.y - emitter.y});
                cmd.size = {p.size * k, p.size * k};
                cmd.color = Color::Lerp(ps->startColor, ps->endColor, p.age / p.lifetime);
                cmd.color.a *= alpha;
                cmd.clip = clip;
                out.commands.push_back(std::move(cmd));
            }
        });
        // Comes after this node's own graphics, so the clip limits its children and not itself.
        // Nested clips can only narrow, as each is intersected with the inherited one.
        if (o.GetComponent<RectClip>()) {
            Vec2 a = canvas.CanvasToScreen(corners[1]), b = canvas.CanvasToScreen(corners[3]);
            clip = Intersect(clip, Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)});
        }
    }
    for (size_t i = 0; i < o.children().size(); ++i) BuildCanvasNode(canvas, k, *o.children()[i], here, alpha, clip, out);
}

}  // namespace

void Renderer::Build(Engine& engine, DrawList& out) const {
    // Without a main camera the world items and clear colour are skipped, but canvases are still
    // found and drawn.
    Camera* cam = Camera::main();
    SceneWalk walk;
    for (auto& r : engine.PersistentScene().roots()) WalkWorld(cam, *r, 1, walk);
    if (Scene* active = engine.ActiveScene())
        for (auto& r : active->roots()) WalkWorld(cam, *r, 1, walk);
    if (cam) {
        out.clearColor = cam->backgroundColor;
        EmitWorld(*cam, walk, out);
    }
    // A stable sort keeps canvases of equal sortingOrder in walk order, with the persistent
    // scene's first.
    std::stable_sort(walk.canvases.begin(), walk.canvases.end(),
                     [](const auto& a, const auto& b) { return a.canvas->sortingOrder < b.canvas->sortingOrder; });
    for (const auto& c : walk.canvases) {
        // A canvas hung under a UI element sits in that element's rect.
        ParentPlace above;
        if (GameObject* p = c.canvas->gameObject().parent())
            if (const RectTransform* rt = p->GetComponent<RectTransform>()) {
                above.rect = rt;
                above.place = rt->Placed();
            }
        BuildCanvasNode(*c.canvas, c.canvas->ScaleFactor(), c.canvas->gameObject(), above, c.alpha, std::nullopt, out);
    }
    // Counts everything in the list, including commands it held before this call, as Build only
    // appends.
    const_cast<Renderer*>(this)->lastCount = out.commands.size();
}

}  // namespace engine
