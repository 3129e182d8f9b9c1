// The stirring spoon: held over the pot it uses the water up, melts the vegetables into the soup and lets the sauce rise.
#include "game/Scripts/5_MalatangScene/MalatangDrag.h"

#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Scripts/5_MalatangScene/MalatangScene.h"
#include "game/Scripts/Utils/SoundManager.h"

namespace sizzle {

using namespace engine;

bool MalatangDrag::IsSpoon() const { return gameObject().name == "SpoonObj"; }

void MalatangDrag::Awake() {
    DragTool::Awake();
    malatangScene = Station<MalatangScene>();
    lastPosition = {};
    isMovingSoundPlaying = false;
    if (!IsSpoon()) return;
    rail = Rail{.min = kLeft, .max = kRight, .fixed = kHeight, .local = true};
    if (MalatangScene* scene = malatangScene.Get()) worldHint = scene->Indication;
    dragHintClip = "SpoonDragAnim";
}

bool MalatangDrag::OnRelease() {
    if (IsSpoon() || gameObject().name == "SauceSpoon") return DragTool::OnRelease();
    return true;
}

void MalatangDrag::OnDragStep(const PointerEvent&) {
    MalatangScene* scene = malatangScene.Get();
    if (!IsSpoon() || !scene) return;
    SoundManager* sm = SoundManager::instance.Get();

    // The movement sound starts when the spoon moves; holding it still ends the movement
    // (the sound plays out).
    Vec3 p = transform().localPosition;
    Vec3 d = p - lastPosition;
    if (d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f) {
        isMovingSoundPlaying = false;
    } else if (!isMovingSoundPlaying) {
        isMovingSoundPlaying = true;
        if (sm) sm->SingleLoopSoundEffect(sm->SpoonMoveInWaterSound);
    }
    lastPosition = p;

    auto* water = scene->WaterLayer ? scene->WaterLayer->GetComponent<SpriteRenderer>() : nullptr;
    if (!water || water->color.a <= 0) {
        ReachGoal("Stirring done", [scene] { scene->SpoonBack(); });
        return;
    }
    float dt = Time::deltaTime();
    water->color = {1, 1, 1, water->color.a - kWaterFade * dt};
    if (sm) sm->SingleLoopSoundEffect(sm->SpoonMoveInWaterSound);
    for (auto& vege : scene->GeneratedVeges)
        if (SpriteRenderer* sr = vege.Get(); sr && sr->color.a > 0) sr->color = {1, 1, 1, sr->color.a - kVegeFade * dt};
    if (GameObject* sauce = scene->SauceLayer.Get()) {
        Vec3& scale = sauce->transform().localScale;
        if (scale.y < kSauceTop) scale = {1, scale.y + kSauceGrow * dt, scale.z};
    }
}

}  // namespace sizzle
