// The one tap a work-area object of the malatang station gives: the jug, the sauce jar, the chilli shaker or the stove knob.
#include "game/Scripts/5_MalatangScene/MalatangButtonScript.h"

#include <spdlog/spdlog.h>

#include "game/Scripts/5_MalatangScene/MalatangScene.h"
#include "game/Scripts/Utils/SoundManager.h"

namespace sizzle {

void MalatangButtonScript::Tapped(MalatangScene& scene, const std::string& name) {
    if (name == "Jug") {
        scene.JugTapped();
    } else if (name == "Jar") {
        scene.JarTapped();
    } else if (name == "Chili") {
        scene.ChilliTapped();
    } else if (name == "StoveBtn") {
        if (SoundManager* sm = SoundManager::instance.Get()) sm->PlayEffect(sm->StoveBtnSound);
        scene.StoveBtnOn();
    } else {
        spdlog::error("Malatang tap on '{}', which has no action", name);
    }
}

}  // namespace sizzle
