// The paint mask canvas component's set-up, re-initialisation, line preview and read-back.
#include "game/Masking/Scripts/Masking.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Masking/Scripts/ScreenAreaReader.h"

namespace sizzle {

using namespace engine;

namespace {

// Ties a pixel canvas to a quad in the scene. Set-up finds the camera, quad and preview line,
// gives the texture in the material's slot to the canvas as its source, then puts the canvas's own
// drawing texture in that slot. Screen points become canvas pixels through the paint ray, while
// preview points go the other way, from pixels to world positions. The preview's look depends on
// brush, colour and canvas size, so a change to one of these ends in RefreshLinePreviewLook.
constexpr Vec3 kOutOfSight{PreviewLine::kOutOfSight, PreviewLine::kOutOfSight,
                           PreviewLine::kOutOfSight};

Color ToColor(Rgba8 c) {
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

void LogMissingSlot(const std::string& slot) {
    spdlog::error("Fatal error: Current shader doesn't have a property: '" + slot + "'");
}

}  // namespace

void Masking::Awake() {
    cam_ = Camera::main();
    quad_ = gameObject().GetComponent<QuadRenderer>();
    // The engine owns the one UI event system every scene uses, so there is none to look
    // up here and none that can be missing.
    Validate();
    InitializeEverything();
}

// Reports problems without stopping the set-up; CanPaint and CastPaintRay test the same conditions
// again when input arrives.
void Masking::Validate() {
    if (!cam_) {
        spdlog::error(
            "Masking on '{}': no main camera; the scene needs one active camera tagged "
            "\"MainCamera\"",
            gameObject().name);
    }
    const Material* material = quad_ && quad_->material ? quad_->material.get() : nullptr;
    if (!material || !material->HasTexture(targetTexture)) LogMissingSlot(targetTexture);
    if (paintLayerMask == 0) {
        // Layer 0 is bit value 1, so a mask of 6 (binary 110) leaves the canvas out, while 7
        // includes it.
        spdlog::warn(
            "paintLayerMask is set to 'nothing', assign same layer where the drawing canvas is");
    } else if ((paintLayerMask & (1 << kCanvasLayer)) == 0) {
        spdlog::warn(
            "paintLayerMask {:#x} leaves out layer {}, where the canvas is; the paint ray will "
            "miss it",
            paintLayerMask, kCanvasLayer);
    }
    ValidateSettings();
}

// May run again at any time: the camera is looked up only when its reference is empty, the quad
// and line on every call.
void Masking::InitializeEverything() {
    if (!cam_) cam_ = Camera::main();
    quad_ = gameObject().GetComponent<QuadRenderer>();
    line_ = gameObject().GetComponent<PreviewLine>();
    // Must precede the refresh at the end, because this call also creates the end markers which
    // that refresh sizes and tints.
    HideLinePreview();

    if (!quad_ || !(quad_->size.x > 0 && quad_->size.y > 0)) {
        spdlog::error(
            "Masking on '{}' has no QuadRenderer of positive size, so the paint ray cannot hit the "
            "canvas",
            gameObject().name);
    }
    const MaterialPtr material = quad_ ? quad_->material : nullptr;
    if (!material) {
        spdlog::warn(
            "Masking on '{}' has no QuadRenderer with a material, so the canvas cannot be seen",
            gameObject().name);
    }
    // Keep the source alive through the rebuild; when it is our own previous drawing the
    // canvas starts from the source it was built from instead.
    const TexturePtr source = material ? material->GetTexture(targetTexture) : nullptr;
    // Runs even with a null source. The slot is filled only afterwards, since the rebuild replaces
    // the drawing texture.
    MaskCanvas::InitializeEverything(Engine::Current().backend().ScreenSize(), source.get());
    if (material && material->HasTexture(targetTexture))
        material->SetTexture(targetTexture, DrawingTexture());
    RefreshLinePreviewLook();
}

void Masking::SetBrushSize(int n) {
    MaskCanvas::SetBrushSize(n);
    RefreshLinePreviewLook();
}

void Masking::SetPaintColor(Rgba8 colour) {
    MaskCanvas::SetPaintColor(colour);
    RefreshLinePreviewLook();
}

// Relies on quad_ from an earlier initialisation. Without a matching slot the new texture is
// dropped with an error, and the canvas is still rebuilt from what is there.
void Masking::SetCanvasImage(TexturePtr texture) {
    Material* material = quad_ && quad_->material ? quad_->material.get() : nullptr;
    if (material && material->HasTexture(targetTexture)) {
        material->SetTexture(targetTexture, std::move(texture));
    } else {
        LogMissingSlot(targetTexture);
    }
    InitializeEverything();
}

bool Masking::CanPaint() const {
    const QuadRenderer* quad = quad_.Get();
    return cam_ && quad && quad->material && quad->material->HasTexture(targetTexture);
}

std::optional<Vec2> Masking::CastPaintRay(Vec2 screen) const {
    // CanPaint also guards the cam_ and quad_ dereferences below.
    if (!CanPaint() || (paintLayerMask & (1 << kCanvasLayer)) == 0) return std::nullopt;
    // The camera looks straight down z, so the ray meets the quad where the screen point's
    // world position lies.
    const Vec3 world = cam_->ScreenToWorldPoint({screen.x, screen.y, 0});
    // The quad's own z replaces the camera's, which puts the tested point in the quad's plane.
    const std::optional<Vec2> uv =
        quad_->RaycastUV({world.x, world.y, quad_->transform().position().z});
    if (!uv) return std::nullopt;
    return UvToPixel(*uv);
}

// World-space box around the four transformed corners, with y at the bottom edge. An unscaled 4 by
// 2 quad at the origin gives x -2, y -1, w 4, h 2; turned by 90 degrees it gives a box 2 wide and
// 4 high.
Rect Masking::CanvasBounds() const {
    const QuadRenderer* quad = quad_.Get();
    if (!quad) return {};
    const Vec2 h = quad->size * 0.5f;
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    for (Vec2 c : {Vec2{-h.x, -h.y}, Vec2{-h.x, h.y}, Vec2{h.x, h.y}, Vec2{h.x, -h.y}}) {
        const Vec3 w = quad->transform().TransformPoint(c);
        x0 = std::min(x0, w.x);
        y0 = std::min(y0, w.y);
        x1 = std::max(x1, w.x);
        y1 = std::max(y1, w.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Vec3 Masking::PixelToWorld(Vec2 pixel) const {
    const Rect b = CanvasBounds();
    const Vec3 local = PixelToCanvasPosition(pixel, {b.w, b.h});
    const float z = quad_ ? quad_->transform().position().z : 0.0f;
    return {b.Center().x + local.x, b.Center().y + local.y, z};
}

// A canvas 4 units wide with 1024 pixels gives about 0.0039 units per pixel; zero width returns 0
// instead of dividing by it.
float Masking::WorldPerCanvasPixel() const {
    return TexWidth() > 0 ? CanvasBounds().w / static_cast<float>(TexWidth()) : 0.0f;
}

// --- Line preview ------------------------------------------------------------------------

void Masking::HideLinePreview() {
    if (!line_) return;
    line_->positions = {kOutOfSight, kOutOfSight};
    // Each marker is made only while its reference is empty, so repeated initialisation reuses the
    // existing pair.
    if (previewLineCircle) {
        if (!previewLineCircleStart_) previewLineCircleStart_ = &previewLineCircle(gameObject());
        if (!previewLineCircleEnd_) previewLineCircleEnd_ = &previewLineCircle(gameObject());
    }
    for (GameObject* marker : {previewLineCircleStart_.Get(), previewLineCircleEnd_.Get()}) {
        if (marker) marker->transform().SetPosition(kOutOfSight);
    }
}

void Masking::RefreshLinePreviewLook() {
    if (!line_) return;
    // The look is measured in canvas pixels; the line and markers live in world units.
    const float unit = WorldPerCanvasPixel();
    line_->color = ToColor(paintColor);
    line_->width = PreviewLineWidth() * unit;
    const float scale = PreviewMarkerScale() * unit;
    const Vec3 parent = transform().lossyScale();
    // Markers inherit the canvas object's scale, so it is divided out: a wanted size of 0.5 under
    // a parent scale of 2 becomes a local 0.25. A parent scale near zero is left alone to avoid a
    // huge or infinite result.
    auto undo = [](float s, float p) { return std::abs(p) > 1e-6f ? s / p : s; };
    for (GameObject* marker : {previewLineCircleStart_.Get(), previewLineCircleEnd_.Get()}) {
        if (!marker) continue;
        marker->transform().localScale = {undo(scale, parent.x), undo(scale, parent.y),
                                          undo(scale, parent.z)};
        if (auto* sprite = marker->GetComponent<SpriteRenderer>())
            sprite->color = ToColor(paintColor);
    }
}

void Masking::PlaceLinePreview() {
    if (!line_) return;
    const ShapeLinePreview& p = LinePreview();
    // Before the drag has an end, only the start marker is visible: the parked second point makes
    // PreviewLine hide the whole strip.
    const Vec3 start = p.started ? PixelToWorld({float(p.startX), float(p.startY)}) : kOutOfSight;
    const Vec3 end =
        p.started && p.hasEnd ? PixelToWorld({float(p.endX), float(p.endY)}) : kOutOfSight;
    line_->positions = {start, end};
    if (GameObject* m = previewLineCircleStart_.Get()) m->transform().SetPosition(start);
    if (GameObject* m = previewLineCircleEnd_.Get()) m->transform().SetPosition(end);
}

// --- Read-back and end of life -----------------------------------------------------------

TexturePtr Masking::GetScreenshot() const {
    if (!cam_ || !quad_) {
        spdlog::warn("Masking on '{}' needs a camera and a quad for a screenshot",
                     gameObject().name);
        return nullptr;
    }
    Engine& engine = Engine::Current();
    DrawList list;
    list.screenSize = engine.backend().ScreenSize();
    engine.renderer().Build(engine, list);
    const Rect b = CanvasBounds();
    // World y grows upwards and screen y downwards, so the box's highest y gives the smallest
    // screen y.
    const Vec3 a = cam_->WorldToScreenPoint(Vec3{b.x, b.y + b.h, 0});  // top-left on screen
    const Vec3 c = cam_->WorldToScreenPoint(Vec3{b.x + b.w, b.y, 0});
    // Corners are rounded to whole pixels and then clamped. On a screen 1280 wide, edges at -12.4
    // and 300.6 become 0 and 301.
    const float x0 = std::max(0.0f, std::round(a.x)), y0 = std::max(0.0f, std::round(a.y));
    const float x1 = std::min(list.screenSize.x, std::round(c.x));
    const float y1 = std::min(list.screenSize.y, std::round(c.y));
    // ReadScreenArea neither clips nor returns an empty picture, so an area without pixels has to
    // be caught here. A canvas from 1300 to 1500 on that screen gives x0 1300 and x1 1280, hence
    // null.
    if (!(x1 > x0 && y1 > y0)) {
        spdlog::warn("Masking on '{}' is off the screen; no screenshot", gameObject().name);
        return nullptr;
    }
    return ReadScreenArea(list, {x0, y0, x1 - x0, y1 - y0});
}

void Masking::OnDestroy() {
    // The drawing texture goes with the canvas: a material that still shows it shows nothing.
    if (QuadRenderer* quad = quad_.Get();
        quad && quad->material && quad->material->GetTexture(targetTexture) == DrawingTexture()) {
        // Reached only while the slot still holds this canvas's drawing; a texture that someone
        // else has put there stays.
        quad->material->SetTexture(targetTexture, nullptr);
    }
}

}  // namespace sizzle
