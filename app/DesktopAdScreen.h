// How the phone's ads look on the desktop: banners as strips, full-screen ads as a placeholder.
#pragma once

#include "engine/core/Backend.h"

namespace platform {
class AdsServices;
}

namespace sizzle {

/// Wraps the real backend. While a full-screen ad is on the simulated ad screen it draws a
/// placeholder with the countdown and a close button over the game, and the pointer goes
/// to the placeholder only; visible banners are drawn as strips at their anchors.
class DesktopAdScreen final : public engine::BackendLayer {
public:
    explicit DesktopAdScreen(engine::Backend& inner) : BackendLayer(inner) {}
    void SetAds(platform::AdsServices* ads) { ads_ = ads; }

    void PollEvents(std::vector<engine::InputEvent>& out) override;
    void Present(const engine::DrawList& list) override;

    /// The close button's rectangle in screen pixels.
    engine::Rect CloseButton() const;
    /// A pointer event from a finger that is not the window's (the bot's): it arrives with
    /// the next PollEvents and goes where a mouse press there would.
    void Touch(const engine::InputEvent& e) { touches_.push_back(e); }

private:
    platform::AdsServices* ads_ = nullptr;
    std::vector<engine::InputEvent> touches_;
};

}  // namespace sizzle
