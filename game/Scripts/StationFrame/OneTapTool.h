// The tap behaviour a station attaches to one work-area object at a time: its first tap acts, once.
#pragma once

#include <string>

#include <spdlog/spdlog.h>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "game/Scripts/StationFrame/StationFrame.h"
#include "game/Scripts/Utils/GameManager.h"

namespace sizzle {

/// A tap (a touch released over the object it went down on; none while
/// `GameManager::ForUI`) ends the station's phase (its world hint at rest, its sub-title
/// hidden: `frame.EndPhase()`), removes
/// this behaviour and one box collider of the object at the end of the frame, and then
/// calls Tapped with the object's name. So each attachment yields exactly one tap; an
/// object that must be tapped again (a stove knob) carries a second collider and is
/// given a new behaviour. `Station` is the scene's controller, found when attached.
template <class Station>
class OneTapTool : public engine::Behaviour {
public:
    void Awake() override {
        station_ = engine::Engine::Current().FindObjectOfType<Station>();
        if (!station_) spdlog::error("Tap on '{}' finds no station in the scene", gameObject().name);
    }
    bool HandlesPointer() const override { return true; }
    void OnPointerTap(const engine::PointerEvent&) override {
        if (used_ || GameManager::Instance().ForUI) return;
        Station* station = station_.Get();
        if (!station) return;
        used_ = true;
        station->frame.EndPhase();
        Destroy(*this);
        if (auto* area = gameObject().template GetComponent<engine::Collider>()) Destroy(*area);
        Tapped(*station, gameObject().name);
    }

protected:
    /// The object's own action, by its name; called once.
    virtual void Tapped(Station& station, const std::string& objectName) = 0;

private:
    engine::Ref<Station> station_;
    bool used_ = false;
};

}  // namespace sizzle
