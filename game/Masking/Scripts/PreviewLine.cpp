// The straight line the line tool shows between the press point and the finger while dragging.
#include "game/Masking/Scripts/PreviewLine.h"

#include <spdlog/spdlog.h>

#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"

namespace sizzle {

using namespace engine;

namespace {

bool Parked(Vec3 p) {
    return !(std::abs(p.x) < PreviewLine::kOutOfSight && std::abs(p.y) < PreviewLine::kOutOfSight &&
             std::abs(p.z) < PreviewLine::kOutOfSight);
}

float SafeDiv(float v, float by) {
    return std::abs(by) > 1e-6f ? v / std::abs(by) : v;
}

}  // namespace

void PreviewLine::SetPosition(int index, Vec3 world) {
    if (index < 0 || index > 1) {
        spdlog::warn("PreviewLine has two points, index {} is ignored", index);
        return;
    }
    positions[static_cast<std::size_t>(index)] = world;
}

bool PreviewLine::Shown() const {
    return !Parked(positions[0]) && !Parked(positions[1]);
}

QuadRenderer* PreviewLine::Strip() {
    if (!strip_) {
        GameObject& child = GameObject::Create("PreviewLineStrip", gameObject());
        QuadRenderer& quad = child.AddComponent<QuadRenderer>();
        quad.material = std::make_shared<Material>();  // no texture: a solid strip of the tint
        quad.material->name = "PreviewLine";
        strip_ = &quad;
    }
    return strip_.Get();
}

void PreviewLine::LateUpdate() {
    QuadRenderer* quad = Strip();
    if (!quad) return;
    GameObject& child = quad->gameObject();
    if (!Shown()) {
        if (child.activeSelf()) child.SetActive(false);
        return;
    }
    if (!child.activeSelf()) child.SetActive(true);
    const Vec2 a = positions[0].xy(), b = positions[1].xy();
    const Vec2 d = b - a;
    Transform& t = child.transform();
    t.SetPosition(Vec3{(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f, positions[0].z});
    t.SetRotation(std::atan2(d.y, d.x) * kRadToDeg);
    t.localScale = {1, 1, 1};
    // The strip is sized in world units; undo the canvas's own scale, which the child inherits.
    const Vec3 parentScale = transform().lossyScale();
    quad->size = {SafeDiv(d.Length(), parentScale.x), SafeDiv(width, parentScale.y)};
    quad->color = color;
    quad->sortingOrder = sortingOrder;
}

}  // namespace sizzle
