// Keeps the player's keys and touches from the game while a phone service's screen covers it.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Backend.h"
#include "engine/input/InputEvent.h"

namespace engine {
class Input;
}

namespace sizzle {

/// What covers the game now.
struct Cover {
    bool fullScreenAd = false;  ///< a full-screen ad owns the screen
    bool consentForm = false;   ///< the consent form waits for the player's answer
};

/// Sits between the device (the backend) and the game, and in the path of injected events
/// (the bot, tests) once `Guard` has run. Under a full-screen ad no touch and no key reaches
/// the game (the desktop's ad screen reads the touches meant for the ad before this gate).
/// Under the consent form the back key does not reach it; touches go on to the form, whose
/// screen-wide backdrop keeps the scene underneath from hearing them. A finger lifted under
/// a cover still ends its touch, so nothing stays held; window, quit and screenshot events
/// always pass.
class CoverGate : public engine::BackendLayer {
public:
    CoverGate(engine::Backend& inner, std::function<Cover()> cover);
    void PollEvents(std::vector<engine::InputEvent>& out) override;
    /// Sends `input`'s injected events through the gate into its queue. A driver that
    /// diverts them later (the browser's touch replay) brings them back through the backend.
    void Guard(engine::Input& input);
    /// True when `event` may reach the game now.
    bool Lets(const engine::InputEvent& event) const;

private:
    std::function<Cover()> cover_;
};

}  // namespace sizzle
