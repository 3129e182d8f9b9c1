// Small builders that scene data uses to lay out cameras, canvases, images, labels and buttons.
#include "game/SceneData/SceneKit.h"

#include "engine/core/Resources.h"
#include "game/Scripts/Utils/TallScreenEdges.h"

namespace sizzle::kit {

using namespace engine;

// The values set here replace the component's defaults; anything else is left for the caller to
// set through the returned reference.
Camera& MakeCamera(float orthographicSize, Color background) {
    auto& obj = GameObject::Create("Main Camera");
    obj.tag = "MainCamera";
    obj.transform().localPosition = {0, 0, -10};
    auto& cam = obj.AddComponent<Camera>();
    cam.orthographicSize = orthographicSize;
    cam.backgroundColor = background;
    return cam;
}

// The canvas object gets a stretched rect instead of a fixed size, so children built with MakeRect
// are laid out against the whole canvas.
GameObject& MakeCanvas(const std::string& name, int sortingOrder, Transform* parent) {
    auto& obj = GameObject::Create(name, parent);
    obj.AddComponent<Canvas>().sortingOrder = sortingOrder;
    obj.AddComponent<RectTransform>().Stretch();
    return obj;
}

// Images and labels get their rect from here. Anchors are not touched, so `pos` is an offset from
// the default anchor; a caller that wants to fill the parent passes zeros and calls Stretch() on
// the result.
RectTransform& MakeRect(GameObject& parent, const std::string& name, Vec2 pos, Vec2 size) {
    auto& obj = GameObject::Create(name, parent);
    auto& rt = obj.AddComponent<RectTransform>();
    rt.anchoredPosition = pos;
    rt.sizeDelta = size;
    return rt;
}

// The tall-screen cover is added only when `pos` is exactly zero, `size` equals kDesignScreen and
// `parent` itself holds the Canvas. A 1080 × 1920 image one level deeper, or one moved by a single
// unit, does not get it.
Image& MakeImage(GameObject& parent, const std::string& name, SpritePtr sprite, Vec2 pos, Vec2 size, Color color) {
    auto& rt = MakeRect(parent, name, pos, size);
    auto& img = rt.gameObject().AddComponent<Image>();
    img.sprite = std::move(sprite);
    img.color = color;
    // A panel over the whole design screen covers a taller screen whole too.
    if (pos == Vec2{0, 0} && size == kDesignScreen && parent.GetComponent<Canvas>())
        rt.gameObject().AddComponent<CoversTallCanvas>();
    return img;
}

// Weight stays at the component's default; callers change it on the returned reference, as
// MakeButton does for its label.
Text& MakeText(GameObject& parent, const std::string& name, const std::string& text, Vec2 pos, Vec2 size,
               float fontSize, Color color) {
    auto& rt = MakeRect(parent, name, pos, size);
    auto& t = rt.gameObject().AddComponent<Text>();
    t.text = text;
    t.fontSize = fontSize;
    t.color = color;
    return t;
}

// The Image and the Button share one object, so code holding the button can reach its image with
// GetComponent.
Button& MakeButton(GameObject& parent, const std::string& name, SpritePtr sprite, Vec2 pos, Vec2 size,
                   const std::string& label, Color color, float fontSize) {
    Image& img = MakeImage(parent, name, std::move(sprite), pos, size, color);
    auto& button = img.gameObject().AddComponent<Button>();
    // The label is a centred child as large as the button; an empty `label` adds no child at all.
    if (!label.empty()) MakeText(img.gameObject(), "Label", label, {0, 0}, size, fontSize, Color::White()).bold = true;
    return button;
}

SpriteRenderer& MakeSprite(const std::string& name, SpritePtr sprite, Vec3 pos, int order, Transform* parent) {
    auto& obj = GameObject::Create(name, parent);
    obj.transform().localPosition = pos;
    auto& sr = obj.AddComponent<SpriteRenderer>();
    sr.sprite = std::move(sprite);
    sr.sortingOrder = order;
    return sr;
}

// `length` is stored as given and not worked out from the keys, so a change to the key times may
// need a change here too.
AnimationClipPtr Clip(const std::string& name, float length, bool loop, std::vector<AnimTrack> tracks) {
    auto c = std::make_shared<AnimationClip>();
    c->name = name;
    c->length = length;
    c->loop = loop;
    c->tracks = std::move(tracks);
    return c;
}

AnimTrack Track(AnimTrack::Property property, std::vector<AnimTrack::Key> keys, const std::string& path) {
    AnimTrack t;
    t.property = property;
    t.keys = std::move(keys);
    t.path = path;
    return t;
}

// `at` is local to `parent`, or to the scene root when `parent` is null.
ParticleSystem& MakeParticles(const std::string& name, Transform* parent, Vec3 at, const ParticleLook& look) {
    auto& o = GameObject::Create(name);
    if (parent) o.transform().SetParent(parent, false);
    o.transform().localPosition = at;
    auto& ps = o.AddComponent<ParticleSystem>();
    ps.playOnAwake = false;
    // The first character is read, so `look.sprite` must not be null; an empty name keeps the
    // component's own sprite.
    if (*look.sprite) ps.sprite = Resources::LoadSprite(look.sprite);
    ps.emissionRate = look.rate;
    ps.direction = look.direction;
    ps.spreadDegrees = look.spread;
    ps.startSpeed = look.speed;
    ps.gravity = look.gravity;
    ps.startLifetime = look.lifetime;
    ps.startSize = look.size;
    ps.shapeRadius = look.radius;
    ps.startColor = look.start;
    ps.endColor = look.end;
    ps.sortingOrder = look.order;
    return ps;
}

ParticleSystem& MakeCoinBurst(GameObject& parent, const std::string& name, Vec2 pos, SpritePtr sprite,
                              CoinBurstLook look) {
    auto& coins = GameObject::Create(name, parent).AddComponent<ParticleSystem>();
    // The rect places the burst in canvas units like other UI, where MakeParticles uses a plain
    // local position.
    coins.gameObject().AddComponent<RectTransform>().anchoredPosition = pos;
    coins.playOnAwake = false;
    coins.loop = false;
    coins.duration = 0.1f;
    // With no steady rate and no loop, the coins come only from the burst: a `count` of 12 gives
    // 12 coins per play, and nothing appears until a caller plays it.
    coins.emissionRate = 0;
    coins.burstCount = look.count;
    coins.startLifetime = look.lifetime;
    coins.startSpeed = look.speed;
    coins.startSize = look.size;
    coins.gravity = look.gravity;
    coins.sprite = std::move(sprite);
    return coins;
}

}  // namespace sizzle::kit
