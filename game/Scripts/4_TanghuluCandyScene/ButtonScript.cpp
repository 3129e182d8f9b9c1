// The tanghulu station's one-tap behaviour: a tap on the sugar pack, the jug or the stove knob starts that object's action.
#include "game/Scripts/4_TanghuluCandyScene/ButtonScript.h"

#include <spdlog/spdlog.h>

#include "game/Scripts/4_TanghuluCandyScene/TanghuluCandyScene.h"
#include "game/Scripts/Utils/SoundManager.h"

namespace sizzle {

void ButtonScript::Tapped(TanghuluCandyScene& station, const std::string& name) {
    SoundManager* sm = SoundManager::instance.Get();
    if (name == "SugarBox") {
        station.SugarTapped();
    } else if (name == "Jug") {
        station.JugTapped();
    } else if (name == "StoveBtn") {
        if (sm) sm->PlayEffect(sm->StoveBtnSound);
        station.StoveBtnOn();
    } else if (name == "StoveBtnOff") {
        if (sm) sm->PlayEffect(sm->StoveBtnSound);
        station.StoveBtnOff();
    } else {
        spdlog::warn("Tap on '{}', which has no tanghulu action", name);
    }
}

}  // namespace sizzle
