// A banner of the primary ads SDK: a strip at a screen anchor that loads, shows and hides.
#include "platform/ads/BannerView.h"

#include <spdlog/spdlog.h>

#include "platform/ads/AdsSdk.h"

namespace platform {

// Registers with the SDK before any load. The SDK keeps a raw pointer, so Destroy must take it out
// again; the weak handle tells whether sdk_ may still be used, since a banner may outlive it.
BannerView::BannerView(AdsSdk& sdk, std::string unitId, AdSize size, AdPosition position)
    : sdk_(sdk),
      sdkAlive_(sdk.Life().Handle()),
      unitId_(std::move(unitId)),
      size_(size),
      position_(position) {
    sdk_.AddBanner(this);
}

BannerView::~BannerView() {
    Destroy();
}

engine::Rect BannerView::ScreenRect(AdSize size, AdPosition position, engine::Vec2 screen) {
    // On a 1080 × 1920 screen k is 2, so a standard banner is 640 × 100 pixels; at Bottom it gets
    // left 220 and top 1820.
    float k = 2.0f * screen.y / 1920.0f;  // pixels per density point
    engine::Vec2 extent = size == AdSize::MediumRectangle ? engine::Vec2{300 * k, 250 * k}
                          : size == AdSize::Standard      ? engine::Vec2{320 * k, 50 * k}
                                                          : engine::Vec2{screen.x, 50 * k};
    // Both start centred, and each case below moves only the edges it names.
    float left = (screen.x - extent.x) * 0.5f, top = (screen.y - extent.y) * 0.5f;
    switch (position) {
        case AdPosition::Top: top = 0; break;
        case AdPosition::Bottom: top = screen.y - extent.y; break;
        case AdPosition::TopLeft: left = 0, top = 0; break;
        case AdPosition::TopRight: left = screen.x - extent.x, top = 0; break;
        case AdPosition::BottomLeft: left = 0, top = screen.y - extent.y; break;
        case AdPosition::BottomRight: left = screen.x - extent.x, top = screen.y - extent.y; break;
        case AdPosition::Center: break;
    }
    return {left, top, extent.x, extent.y};
}

void BannerView::Load(const AdRequest&) {
    if (destroyed_ || sdkAlive_.expired()) {
        spdlog::warn("Banner {} was loaded after it was destroyed; ignored", unitId_);
        return;
    }
    uint64_t number = ++loadNumber_;
    loading_ = true;
    sdk_.SimulateLoad(AdFormat::Banner, unitId_,
                      life_.Guard([this, number](std::optional<AdError> error) {
                          // After two quick loads the first result carries 1 while loadNumber_ is
                          // 2, so it is dropped and loading_ stays true for the second.
                          if (number != loadNumber_) return;
                          loading_ = false;
                          if (error) {
                              // The handler may delete this banner, so no member may be touched
                              // after the call.
                              InvokeCopy(onFailedToLoad, *error);
                              return;
                          }
                          loaded_ = true;
                          InvokeCopy(onLoaded);
                      }));
}

void BannerView::Destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    // Expires the guards of pending loads, which captured `this`.
    life_.Reset();
    if (!sdkAlive_.expired()) sdk_.RemoveBanner(this);
}

}  // namespace platform
