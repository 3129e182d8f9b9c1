// A banner of the primary ads SDK: a strip at a screen anchor that loads, shows and hides.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/ads/AdTypes.h"
#include "engine/core/Math.h"
#include "platform/ads/AliveToken.h"

namespace platform {

class AdsSdk;

/// Owned by the game. A loaded banner is visible unless hidden; Show and Hide may be called
/// at any time, before or during a load. After Destroy (or deletion) no event arrives, not
/// even one already on its way; a handler may delete the banner that called it.
class BannerView {
  public:
    BannerView(AdsSdk& sdk, std::string unitId, AdSize size, AdPosition position);
    ~BannerView();
    BannerView(const BannerView&) = delete;
    BannerView& operator=(const BannerView&) = delete;

    std::function<void()> onLoaded;
    std::function<void(const AdError&)> onFailedToLoad;

    /// Asks for an ad; the result arrives after the load latency. A new Load replaces a
    /// pending one, whose result is dropped. A failed reload keeps the ad already shown.
    void Load(const AdRequest& request);
    void Show() { hidden_ = false; }
    void Hide() { hidden_ = true; }
    /// Stops all events and removes the banner from the screen; further calls do nothing.
    void Destroy();

    /// Where a banner of `size` at `position` covers a screen of `screen` pixels (origin at
    /// the top left, y down), as the phone lays it out: 2 pixels per density point on a
    /// 1920 pixel tall screen; the standard banner is 320 × 50 points, the adaptive one the
    /// full width × 50, the medium rectangle 300 × 250; Center is the screen's centre.
    static engine::Rect ScreenRect(AdSize size, AdPosition position, engine::Vec2 screen);
    engine::Rect ScreenRect(engine::Vec2 screen) const { return ScreenRect(size_, position_, screen); }

    bool IsLoaded() const { return loaded_; }
    /// A load has been asked for and its result has not come yet.
    bool IsLoading() const { return loading_; }
    bool IsVisible() const { return loaded_ && !hidden_ && !destroyed_; }
    bool IsDestroyed() const { return destroyed_; }
    const std::string& UnitId() const { return unitId_; }
    AdSize Size() const { return size_; }
    AdPosition Position() const { return position_; }

  private:
    AdsSdk& sdk_;
    std::weak_ptr<const bool> sdkAlive_;
    std::string unitId_;
    AdSize size_;
    AdPosition position_;
    bool loaded_ = false;
    bool loading_ = false;
    bool hidden_ = false;
    bool destroyed_ = false;
    uint64_t loadNumber_ = 0;
    AliveToken life_;
};

}  // namespace platform
