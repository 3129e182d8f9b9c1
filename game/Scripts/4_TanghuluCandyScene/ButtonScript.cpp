// The tanghulu station's one-tap behaviour: a tap on the sugar pack, the jug or the stove knob starts that object's action.
#include "game/Scripts/4_TanghuluCandyScene/ButtonScript.h"

#include <spdlog/spdlog.h>

#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "game/Scripts/4_TanghuluCandyScene/TanghuluCandyScene.h"
#include "game/Scripts/Utils/GameManager.h"
#include "game/Scripts/Utils/SoundManager.h"

namespace sizzle {

using namespace engine;

void ButtonScript::Awake() {
    tanghuluCandyScene_ = Engine::Current().FindObjectOfType<TanghuluCandyScene>();
    if (!tanghuluCandyScene_) spdlog::error("Tap on '{}' finds no tanghulu station in the scene", gameObject().name);
}

void ButtonScript::OnPointerTap(const PointerEvent&) {
    if (used_ || GameManager::Instance().ForUI) return;
    TanghuluCandyScene* station = tanghuluCandyScene_.Get();
    if (!station) return;
    // One tap per attachment: the behaviour goes at the end of this frame, and with it
    // one collider (the knob keeps a second one for its next tap).
    used_ = true;
    PlayClip(station->Indication.Get(), "IndicationIdel");
    Destroy(*this);
    if (auto* area = gameObject().GetComponent<Collider>()) Destroy(*area);
    const std::string& name = gameObject().name;
    SoundManager* sm = SoundManager::instance.Get();
    if (name == "SugarBox") {
        station->SugarTapped();
    } else if (name == "Jug") {
        station->JugTapped();
    } else if (name == "StoveBtn") {
        if (sm) sm->PlayEffect(sm->StoveBtnSound);
        station->StoveBtnOn();
    } else if (name == "StoveBtnOff") {
        if (sm) sm->PlayEffect(sm->StoveBtnSound);
        station->StoveBtnOff();
    } else {
        spdlog::warn("Tap on '{}', which has no tanghulu action", name);
    }
}

}  // namespace sizzle
