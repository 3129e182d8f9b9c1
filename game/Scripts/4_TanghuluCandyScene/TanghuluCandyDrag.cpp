// The tanghulu stick's drag tool: slide the stick through the syrup until the fruits are glazed.
#include "game/Scripts/4_TanghuluCandyScene/TanghuluCandyDrag.h"

#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Scripts/4_TanghuluCandyScene/TanghuluCandyScene.h"
#include "game/Scripts/Utils/SoundManager.h"

namespace sizzle {

using namespace engine;

TanghuluCandyScene* TanghuluCandyDrag::tanghuluCandyScene() { return Station<TanghuluCandyScene>(); }

void TanghuluCandyDrag::Awake() {
    DragTool::Awake();
    rail = Rail{.min = kMinX, .max = kMaxX, .fixed = kSyrupY};
    dragHintClip = "CandiesDragAnim";
    if (TanghuluCandyScene* station = tanghuluCandyScene()) worldHint = station->Indication;
}

void TanghuluCandyDrag::OnDragStep(const PointerEvent&) {
    const Vec3 p = transform().position();
    // The sound follows movement only: a still stick lets the next move start it again.
    if (Vec3::Distance(p, lastPosition) < 1e-5f) {  // a squared distance below 1e-10
        isMovingSoundPlaying = false;
    } else if (!isMovingSoundPlaying) {
        isMovingSoundPlaying = true;
        if (SoundManager* sm = SoundManager::instance.Get()) sm->SingleLoopSoundEffect(sm->CandyWaterMoveSound);
    }
    lastPosition = p;

    // Every candy is visited on every frame; the goal is taken once.
    bool coated = false;
    const float dt = Time::deltaTime();
    Transform& stick = transform();
    for (int i = 2; i < stick.childCount(); ++i) {
        Transform* candy = stick.GetChild(i);
        if (candy->childCount() < 1) continue;
        auto* coating = candy->GetChild(0)->gameObject().GetComponent<SpriteRenderer>();
        if (!coating) continue;
        if (coating->color.a < 1)
            coating->color = {1, 1, 1, coating->color.a + kCoatPerSecond * dt};
        else
            coated = true;
    }
    if (!coated) return;
    TanghuluCandyScene* station = tanghuluCandyScene();
    ReachGoal("Candy coated", [station] {
        if (station) station->SceneDone();
    });
}

}  // namespace sizzle
