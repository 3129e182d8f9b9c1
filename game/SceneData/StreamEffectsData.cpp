// Scene data of the stream effects: the camera flash, the blinking eyes and the streamer's tap reactions.
#include "engine/core/Resources.h"
#include "engine/ui/Canvas.h"
#include "game/SceneData/LiveShowParts.h"
#include "game/SceneData/SceneKit.h"
#include "game/Scripts/1_LIveScreen/CameraFlash.h"
#include "game/Scripts/1_LIveScreen/CharacterDetect.h"
#include "game/Scripts/1_LIveScreen/CharacterRandomAnim.h"
#include "game/Scripts/Utils/BlinkEffect.h"

namespace sizzle {

using namespace engine;

namespace {

using Key = AnimTrack::Key;

// Short, self-righting moves of the whole streamer: each ends in the pose it started from.
void AddReactionClips(Animation& anim, Vec3 rest) {
    // The squash and stretch are scales around 1, so this clip expects the streamer's root to have
    // a resting scale of 1.
    anim.AddClip(kit::Clip("Giggle", 0.5f, false,
                           {kit::Track(AnimTrack::Property::LocalScale,
                                       {{0, {1, 1, 1}}, {0.15f, {1.06f, 0.94f, 1}}, {0.3f, {0.96f, 1.05f, 1}},
                                        {0.5f, {1, 1, 1}}})}));
    anim.AddClip(kit::Clip("Wiggle", 0.6f, false,
                           {kit::Track(AnimTrack::Property::LocalRotation,
                                       {{0, {0, 0, 0}}, {0.12f, {6, 0, 0}}, {0.3f, {-6, 0, 0}}, {0.45f, {3, 0, 0}},
                                        {0.6f, {0, 0, 0}}})}));
    // Position keys are absolute local positions, so they are built on `rest`; fixed numbers would
    // throw the streamer to another spot. With a rest height of -1, the hop peaks at -0.65.
    anim.AddClip(kit::Clip("Hop", 0.5f, false,
                           {kit::Track(AnimTrack::Property::LocalPosition,
                                       {{0, rest}, {0.2f, rest + Vec3{0, 0.35f, 0}}, {0.5f, rest}})}));
}

CameraFlash& BuildCameraFlash(GameObject& canvas) {
    Image& panel = kit::MakeImage(canvas, "FlashPanel", Resources::LoadSprite("1_LiveScreen/Effects/Flash"), {0, 0},
                                  {1080, 1920});
    panel.gameObject().GetComponent<RectTransform>()->Stretch();
    // The panel covers the whole canvas even while invisible, so neither the image nor its group
    // may take presses from the buttons.
    panel.raycastTarget = false;
    auto& group = panel.gameObject().AddComponent<FadeGroup>();
    // The panel stays active but fully transparent until its alpha is raised.
    group.alpha = 0;
    group.interactable = false;
    group.blocksRaycasts = false;
    // Behind the rest of the canvas: the flash lights the room, the buttons stay readable.
    panel.transform().SetSiblingIndex(0);

    SpriteRenderer& sparkle =
        kit::MakeSprite("CameraSparkle", Resources::LoadSprite("1_LiveScreen/Effects/Sparkle"), {2.7f, 5.3f, 0}, 200);
    // Only the drawing is switched off; the object itself stays active.
    sparkle.visible = false;

    auto& flash = GameObject::Create("CameraFlash").AddComponent<CameraFlash>();
    flash.flashObject = &panel.gameObject();
    flash.sparkleFlashObject = &sparkle.gameObject();
    return flash;
}

}  // namespace

// Works with a partial rig: without eyes `blink` is not set, and without a root only the flash and
// any blink are returned.
StreamEffects BuildStreamEffects(GameObject& canvas, const StreamerRig& rig) {
    StreamEffects fx;
    fx.flash = &BuildCameraFlash(canvas);
    if (rig.eyes) fx.blink = &rig.eyes->AddComponent<BlinkEffect>();
    if (!rig.root) return fx;

    fx.reactions = rig.root->GetComponent<Animation>();
    // BuildStreamer already puts an Animation on the root, and that one is reused; a rig without
    // one gets its own here.
    if (!fx.reactions) fx.reactions = &rig.root->AddComponent<Animation>();
    // The resting position is read now, so the root must already stand in its final place. If it
    // is moved later, "Hop" pulls it back to the old spot.
    AddReactionClips(*fx.reactions, rig.root->transform().localPosition);
    // Each body colour gets its own detector, so taps work whichever one DressStreamer shows. They
    // all drive the same Animation on the root.
    for (GameObject* body : rig.bodies) {
        if (!body) continue;
        auto& tap = body->AddComponent<CharacterDetect>();
        tap.animationComponent = fx.reactions;
        // These must match the names given in AddReactionClips.
        tap.animationClipNames = {"Giggle", "Wiggle", "Hop"};
        fx.taps.push_back(&tap);
    }
    rig.root->AddComponent<CharacterRandomAnim>();
    return fx;
}

}  // namespace sizzle
