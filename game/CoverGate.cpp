// Keeps the player's keys and touches from the game while a phone service's screen covers it.
#include "game/CoverGate.h"

#include <spdlog/spdlog.h>

#include "engine/input/Input.h"

namespace sizzle {

using engine::InputEvent;

CoverGate::CoverGate(engine::Backend& inner, std::function<Cover()> cover)
    : BackendLayer(inner), cover_(std::move(cover)) {}

bool CoverGate::Lets(const InputEvent& e) const {
    const Cover c = cover_ ? cover_() : Cover{};
    switch (e.kind) {
        case InputEvent::Kind::Back:
            if (c.fullScreenAd || c.consentForm) {
                spdlog::debug("The back key under the {} is not the game's", c.fullScreenAd ? "ad" : "consent form");
                return false;
            }
            return true;
        case InputEvent::Kind::PointerDown:
        case InputEvent::Kind::PointerMove:
            return !c.fullScreenAd;
        default:
            return true;  // a lifted finger, the window's trips, quit, screenshots
    }
}

void CoverGate::PollEvents(std::vector<InputEvent>& out) {
    std::vector<InputEvent> raw;
    inner_.PollEvents(raw);
    for (const InputEvent& e : raw)
        if (Lets(e)) out.push_back(e);
}

void CoverGate::Guard(engine::Input& input) {
    input.DivertInjected([this, &input](const InputEvent& e) {
        if (Lets(e)) input.Receive(e);
    });
}

}  // namespace sizzle
