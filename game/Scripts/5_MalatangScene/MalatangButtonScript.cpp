// The one tap a work-area object of the malatang station gives: the jug, the sauce jar, the chilli shaker or the stove knob.
#include "game/Scripts/5_MalatangScene/MalatangButtonScript.h"

#include <spdlog/spdlog.h>

#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "game/Scripts/5_MalatangScene/MalatangScene.h"
#include "game/Scripts/Utils/GameManager.h"
#include "game/Scripts/Utils/SoundManager.h"

namespace sizzle {

using namespace engine;

void MalatangButtonScript::Awake() {
    if (!malatangScene) malatangScene = Engine::Current().FindObjectOfType<MalatangScene>();
    if (!malatangScene) spdlog::error("Tap on '{}' finds no malatang station", gameObject().name);
}

void MalatangButtonScript::OnPointerTap(const PointerEvent&) {
    if (used_ || GameManager::Instance().ForUI) return;
    MalatangScene* scene = malatangScene.Get();
    if (!scene) return;
    used_ = true;
    PlayClip(scene->Indication.Get(), "IndicationIdel");
    Destroy(*this);
    if (auto* area = gameObject().GetComponent<Collider>()) Destroy(*area);

    const std::string& name = gameObject().name;
    if (name == "Jug") {
        scene->JugTapped();
    } else if (name == "Jar") {
        scene->JarTapped();
    } else if (name == "Chili") {
        scene->ChilliTapped();
    } else if (name == "StoveBtn") {
        if (SoundManager* sm = SoundManager::instance.Get()) sm->PlayEffect(sm->StoveBtnSound);
        scene->StoveBtnOn();
    } else {
        spdlog::error("Malatang tap on '{}', which has no action", name);
    }
}

}  // namespace sizzle
