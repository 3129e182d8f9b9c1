// The tanghulu station's one-tap behaviour: a tap on the sugar pack, the jug or the stove knob starts that object's action.
#pragma once

#include "game/Scripts/StationFrame/OneTapTool.h"

namespace sizzle {

class TanghuluCandyScene;

/// Attached by the station to one work-area object at a time (see OneTapTool): by the
/// object's name, "SugarBox" pours the sugar, "Jug" the water, "StoveBtn" lights the
/// stove and "StoveBtnOff" switches it off (both with `StoveBtnSound`).
class ButtonScript : public OneTapTool<TanghuluCandyScene> {
protected:
    void Tapped(TanghuluCandyScene& station, const std::string& objectName) override;
};

}  // namespace sizzle
