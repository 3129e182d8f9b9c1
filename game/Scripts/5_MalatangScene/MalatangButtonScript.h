// The one tap a work-area object of the malatang station gives: the jug, the sauce jar, the chilli shaker or the stove knob.
#pragma once

#include "game/Scripts/StationFrame/OneTapTool.h"

namespace sizzle {

class MalatangScene;

/// Attached by MalatangScene to one work-area object at a time (see OneTapTool): by the
/// object's name, "Jug", "Jar", "Chili" or "StoveBtn" (StoveBtnSound first).
class MalatangButtonScript : public OneTapTool<MalatangScene> {
protected:
    void Tapped(MalatangScene& scene, const std::string& objectName) override;
};

}  // namespace sizzle
