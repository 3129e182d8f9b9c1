// The part of the screen no banner can cover: where every screen puts its controls and the labels a player must read.
#include "game/SceneData/SafeArea.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "platform/ads/BannerView.h"

namespace sizzle::kit {

using namespace engine;
using platform::AdPosition;
using platform::AdSize;
using platform::BannerView;

namespace {

constexpr float kReferenceHeight = kDesignScreen.y;
constexpr Vec2 kReference = kDesignScreen;

/// A screen taller than the reference's aspect: its canvas is wider than tall-fitted, and taller.
bool Tall(Vec2 screen) { return TallerThanDesign(screen); }
/// Canvas units per screen pixel, as the canvases scale.
float CanvasPerPixel(Vec2 screen) {
    if (Tall(screen)) return kReference.x / screen.x;
    return screen.y > 0 ? kReferenceHeight / screen.y : 1;
}

}  // namespace

Rect SafeArea(Vec2 screen) {
    // The tallest strip any top or bottom banner takes, whatever its size and side.
    float top = 0, bottom = 0;
    for (AdSize size : {AdSize::Standard, AdSize::AdaptiveFullWidth})
        for (AdPosition at : {AdPosition::Top, AdPosition::TopLeft, AdPosition::TopRight, AdPosition::Bottom,
                              AdPosition::BottomLeft, AdPosition::BottomRight}) {
            Rect r = BannerView::ScreenRect(size, at, screen);
            top = std::max(top, r.y + r.h <= screen.y * 0.5f ? r.y + r.h : 0.0f);
            bottom = std::max(bottom, r.y >= screen.y * 0.5f ? screen.y - r.y : 0.0f);
        }
    float k = CanvasPerPixel(screen);
    const float height = Tall(screen) ? screen.y * k : kReferenceHeight;
    return {0, bottom * k, screen.x * k, height - (top + bottom) * k};
}

float SafeTop() {
    Rect safe = SafeArea({1080, kReferenceHeight});
    return safe.y + safe.h - kReferenceHeight * 0.5f;
}

float SafeBottom() { return SafeArea({1080, kReferenceHeight}).y - kReferenceHeight * 0.5f; }

Rect MiddleBannerArea(Vec2 screen) {
    Rect r = BannerView::ScreenRect(AdSize::MediumRectangle, AdPosition::Center, screen);
    float k = CanvasPerPixel(screen);
    return {r.x * k, (screen.y - r.y - r.h) * k, r.w * k, r.h * k};
}

float MiddleBannerTop() {
    Rect middle = MiddleBannerArea({1080, kReferenceHeight});
    return middle.y + middle.h - kReferenceHeight * 0.5f;
}

}  // namespace sizzle::kit
