// How the phone's ads look on the desktop: banners as strips, full-screen ads as a placeholder.
#include "app/DesktopAdScreen.h"

#include <cmath>

#include "platform/ads/AdsServices.h"
#include "platform/ads/BannerView.h"

namespace sizzle {

using namespace engine;

namespace {

DrawCommand Box(Vec2 center, Vec2 size, Color c) {
    DrawCommand cmd;
    cmd.center = center;
    cmd.size = size;
    cmd.color = c;
    return cmd;
}

DrawCommand Label(Vec2 center, Vec2 size, const std::string& text, float px, Color c) {
    DrawCommand cmd;
    cmd.kind = DrawCommand::Kind::Text;
    cmd.center = center;
    cmd.size = size;
    cmd.fontSize = px;
    cmd.lines = {TextLine{{TextRun{text, c}}}};
    return cmd;
}

}  // namespace

Rect DesktopAdScreen::CloseButton() const {
    Vec2 s = ScreenSize();
    float side = s.y * 0.05f;
    return {s.x - side * 1.4f, side * 0.4f, side, side};
}

void DesktopAdScreen::PollEvents(std::vector<InputEvent>& out) {
    std::vector<InputEvent> raw;
    inner_.PollEvents(raw);
    // Touches queued since the last poll join after the inner backend's events and are then
    // cleared, so each is handled once, ad or no ad.
    raw.insert(raw.end(), touches_.begin(), touches_.end());
    touches_.clear();
    // Read once for the batch: after a press closes the ad, later pointer events of the same poll
    // are still kept from the game.
    bool showing = ads_ && ads_->screen.Showing().has_value();
    for (const InputEvent& e : raw) {
        bool pointer = e.kind == InputEvent::Kind::PointerDown || e.kind == InputEvent::Kind::PointerMove ||
                       e.kind == InputEvent::Kind::PointerUp;
        if (!showing || !pointer) {
            out.push_back(e);
            continue;
        }
        // The ad owns the screen: the game hears nothing, the close button closes it.
        if (e.kind == InputEvent::Kind::PointerDown) {
            // A press outside the button counts as a click on the ad; moves and releases are
            // dropped.
            if (CloseButton().Contains(e.position)) ads_->screen.Close();
            else ads_->screen.Click();
        }
    }
}

void DesktopAdScreen::Present(const DrawList& list) {
    // Most frames show no ad: the game's list goes through as it is, uncopied.
    auto anyBanner = [&] {
        for (const platform::BannerView* b : ads_->ads.Banners())
            if (b->IsVisible()) return true;
        return false;
    };
    // The null test must stay first, since anyBanner reads through ads_.
    if (!ads_ || (!anyBanner() && !ads_->screen.Showing())) {
        inner_.Present(list);
        return;
    }
    // The list is const, so the ads go on a copy, appended after the game's commands: banners
    // first, then the full-screen ad over them.
    DrawList framed = list;
    Vec2 s = list.screenSize;
    // Sizes below are for a height of 1920; at 960, k is 0.5 and a 40 px label becomes 20 px.
    float k = s.y / 1920.0f;
    for (const platform::BannerView* b : ads_->ads.Banners()) {
        if (!b->IsVisible()) continue;
        bool medium = b->Size() == platform::AdSize::MediumRectangle;
        Rect r = b->ScreenRect(s);
        Vec2 c = r.Center(), size{r.w, r.h};
        framed.commands.push_back(Box(c, size, Color::Hex(0xF2F2F2)));
        // Smaller by 6 * k in both directions, which leaves a light border 3 * k wide on each
        // side.
        framed.commands.push_back(Box(c, {size.x - 6 * k, size.y - 6 * k}, Color::Hex(0x4A90D9)));
        framed.commands.push_back(Label(c, size, medium ? "Ad · sample rectangle" : "Ad · sample banner", 40 * k, Color::White()));
    }
    if (auto ad = ads_->screen.Showing()) {
        framed.commands.push_back(Box({s.x * 0.5f, s.y * 0.5f}, s, Color::Hex(0x101018)));
        const char* kind = ad->format == platform::AdFormat::Rewarded ? "Rewarded video"
                           : ad->format == platform::AdFormat::AppOpen ? "Welcome back ad"
                                                                        : "Advertisement";
        framed.commands.push_back(Label({s.x * 0.5f, s.y * 0.42f}, {s.x, 120 * k}, kind, 90 * k, Color::White()));
        // Rounding up shows 4.2 seconds as 5, so 0 cannot appear while time is left.
        std::string detail = ad->waitsForClose ? "Close it when you like"
                                               : "Closes in " + std::to_string(static_cast<int>(std::ceil(ad->secondsLeft))) + " s";
        framed.commands.push_back(Label({s.x * 0.5f, s.y * 0.52f}, {s.x, 90 * k}, detail, 56 * k, Color::Hex(0xBBBBCC)));
        Rect close = CloseButton();
        framed.commands.push_back(Box(close.Center(), {close.w, close.h}, Color::Hex(0xE04848)));
        framed.commands.push_back(Label(close.Center(), {close.w, close.h}, "X", close.h * 0.7f, Color::White()));
    }
    inner_.Present(framed);
}

}  // namespace sizzle
