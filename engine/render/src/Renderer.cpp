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

std::optional<DrawMask> FindMask(const Camera& cam, const std::vector<SpriteMask*>& masks, bool inside) {
    for (SpriteMask* m : masks) {
        if (!m->sprite || !m->gameObject().activeInHierarchy()) continue;
        const Transform& t = m->transform();
        Vec2 ws = m->sprite->WorldSize();
        Vec3 scale = t.lossyScale();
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

void BuildWorld(Engine& engine, const Camera& cam, DrawList& out) {
    std::vector<WorldItem> items;
    float upp = cam.UnitsPerPixel();
    std::vector<SpriteMask*> masks = engine.FindObjectsOfType<SpriteMask>();
    size_t seq = 0;
    for (GameObject* o : engine.AllObjects()) {
        if (!o->activeInHierarchy()) continue;
        bool onCanvas = o->GetComponentInParent<Canvas>() != nullptr;
        if (onCanvas) continue;
        const Transform& t = o->transform();
        for (SpriteRenderer* sr : o->GetComponents<SpriteRenderer>()) {
            if (!sr->visible || !sr->sprite || sr->color.a <= 0) continue;
            Vec2 ds = sr->DrawSize();
            Vec2 pivot = sr->useCustomSize ? Vec2{0.5f, 0.5f} : sr->sprite->pivot;
            Vec3 scale = t.lossyScale();
            Vec3 center = cam.WorldToScreenPoint(t.TransformPoint({(0.5f - pivot.x) * ds.x, (0.5f - pivot.y) * ds.y, 0}));
            DrawCommand cmd;
            cmd.texture = sr->sprite->texture;
            cmd.src = NormalisedSrc(*sr->sprite);
            cmd.center = {center.x, center.y};
            cmd.size = {std::fabs(ds.x * scale.x) / upp, std::fabs(ds.y * scale.y) / upp};
            cmd.rotation = -t.rotation();
            cmd.flipX = sr->flipX != (scale.x < 0);
            cmd.flipY = sr->flipY != (scale.y < 0);
            cmd.color = sr->color;
            if (sr->maskInteraction != MaskInteraction::None)
                cmd.mask = FindMask(cam, masks, sr->maskInteraction == MaskInteraction::VisibleInsideMask);
            items.push_back({sr->sortingLayer, sr->sortingOrder, seq++, std::move(cmd)});
        }
        for (QuadRenderer* q : o->GetComponents<QuadRenderer>()) {
            if (!q->material) continue;
            Vec3 scale = t.lossyScale();
            Vec3 center = cam.WorldToScreenPoint(t.position());
            DrawCommand cmd;
            cmd.texture = q->material->mainTexture();
            cmd.center = {center.x, center.y};
            cmd.size = {std::fabs(q->size.x * scale.x) / upp, std::fabs(q->size.y * scale.y) / upp};
            cmd.rotation = -t.rotation();
            cmd.color = q->color;
            items.push_back({q->sortingLayer, q->sortingOrder, seq++, std::move(cmd)});
        }
        for (ParticleSystem* ps : o->GetComponents<ParticleSystem>()) {
            for (auto& p : ps->particles()) {
                float life = p.age / p.lifetime;
                Vec3 c = cam.WorldToScreenPoint(p.position);
                DrawCommand cmd;
                cmd.texture = ps->sprite ? ps->sprite->texture : nullptr;
                if (ps->sprite) cmd.src = NormalisedSrc(*ps->sprite);
                cmd.center = {c.x, c.y};
                cmd.size = {p.size / upp, p.size / upp};
                cmd.color = Color::Lerp(ps->startColor, ps->endColor, life);
                items.push_back({ps->sortingLayer, ps->sortingOrder, seq++, std::move(cmd)});
            }
        }
    }
    std::stable_sort(items.begin(), items.end(), [](const WorldItem& a, const WorldItem& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.seq < b.seq;
    });
    for (auto& it : items) out.commands.push_back(std::move(it.cmd));
}

std::optional<Rect> Intersect(std::optional<Rect> a, Rect b) {
    if (!a) return b;
    float x0 = std::max(a->x, b.x), y0 = std::max(a->y, b.y);
    float x1 = std::min(a->x + a->w, b.x + b.w), y1 = std::min(a->y + a->h, b.y + b.h);
    return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

void BuildCanvasNode(const Canvas& canvas, GameObject& o, float alpha, std::optional<Rect> clip, DrawList& out) {
    if (!o.activeSelf() || o.IsDestroying()) return;
    if (auto* g = o.GetComponent<FadeGroup>()) alpha *= g->alpha;
    if (alpha <= 0.001f) return;
    auto* rt = o.GetComponent<RectTransform>();
    float k = canvas.ScaleFactor();
    if (rt) {
        Vec2 center = canvas.CanvasToScreen(rt->CanvasCenter());
        Vec2 size = rt->Size();
        Vec2 scale = rt->CanvasScale();
        Vec2 px{size.x * scale.x * k, size.y * scale.y * k};
        float rot = -rt->CanvasRotation();
        Button* button = o.GetComponent<Button>();
        for (Image* img : o.GetComponents<Image>()) {
            if (!img->visible) continue;
            DrawCommand cmd;
            cmd.texture = img->sprite ? img->sprite->texture : nullptr;
            if (img->sprite) cmd.src = NormalisedSrc(*img->sprite);
            cmd.center = center;
            cmd.size = px;
            if (img->preserveAspect && img->sprite && img->sprite->rect.h > 0) {
                float aspect = img->sprite->rect.w / img->sprite->rect.h;
                if (px.x / px.y > aspect) cmd.size.x = px.y * aspect; else cmd.size.y = px.x / aspect;
            }
            cmd.rotation = rot;
            cmd.color = img->color;
            if (button && (!button->targetGraphic || button->targetGraphic == img)) cmd.color = cmd.color * button->StateTint();
            cmd.color.a *= alpha;
            if (img->type == Image::Type::Filled) {
                float f = Clamp01(img->fillAmount);
                if (img->fillMethod == Image::FillMethod::Horizontal) {
                    float full = cmd.size.x;
                    cmd.size.x = full * f;
                    cmd.center.x -= (full - cmd.size.x) * 0.5f;
                    cmd.src.w *= f;
                } else {
                    float full = cmd.size.y;
                    cmd.size.y = full * f;
                    cmd.center.y += (full - cmd.size.y) * 0.5f;
                    cmd.src.y += cmd.src.h * (1 - f);
                    cmd.src.h *= f;
                }
                if (f <= 0) continue;
            }
            cmd.clip = clip;
            out.commands.push_back(std::move(cmd));
        }
        for (Text* text : o.GetComponents<Text>()) {
            // A label faded out fades its colour runs too: nothing to draw.
            if (!text->visible || text->text.empty() || text->color.a <= 0) continue;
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
        }
        for (ParticleSystem* ps : o.GetComponents<ParticleSystem>()) {
            Vec2 origin = rt->CanvasCenter();
            Vec3 emitter = o.transform().position();
            for (auto& p : ps->particles()) {
                DrawCommand cmd;
                cmd.texture = ps->sprite ? ps->sprite->texture : nullptr;
                if (ps->sprite) cmd.src = NormalisedSrc(*ps->sprite);
                cmd.center = canvas.CanvasToScreen(origin + Vec2{p.position.x - emitter.x, p.position.y - emitter.y});
                cmd.size = {p.size * k, p.size * k};
                cmd.color = Color::Lerp(ps->startColor, ps->endColor, p.age / p.lifetime);
                cmd.color.a *= alpha;
                cmd.clip = clip;
                out.commands.push_back(std::move(cmd));
            }
        }
        if (o.GetComponent<RectClip>()) {
            auto corners = rt->CanvasCorners();
            Vec2 a = canvas.CanvasToScreen(corners[1]), b = canvas.CanvasToScreen(corners[3]);
            clip = Intersect(clip, Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)});
        }
    }
    for (size_t i = 0; i < o.children().size(); ++i) BuildCanvasNode(canvas, *o.children()[i], alpha, clip, out);
}

}  // namespace

void Renderer::Build(Engine& engine, DrawList& out) const {
    Camera* cam = Camera::main();
    if (cam) {
        out.clearColor = cam->backgroundColor;
        BuildWorld(engine, *cam, out);
    }
    std::vector<Canvas*> canvases;
    for (Canvas* c : engine.FindObjectsOfType<Canvas>())
        if (c->gameObject().parent() == nullptr || !c->gameObject().parent()->GetComponentInParent<Canvas>())
            canvases.push_back(c);
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    for (Canvas* c : canvases) {
        // Alpha of fade groups above the canvas object itself.
        float alpha = 1;
        for (GameObject* p = c->gameObject().parent(); p; p = p->parent())
            if (auto* g = p->GetComponent<FadeGroup>()) alpha *= g->alpha;
        bool visible = c->gameObject().activeInHierarchy();
        if (visible) BuildCanvasNode(*c, c->gameObject(), alpha, std::nullopt, out);
    }
    const_cast<Renderer*>(this)->lastCount = out.commands.size();
}

}  // namespace engine
