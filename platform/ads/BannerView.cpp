// A banner of the primary ads SDK: a strip at a screen anchor that loads, shows and hides.
#include "platform/ads/BannerView.h"

#include <spdlog/spdlog.h>

#include "platform/ads/AdsSdk.h"

namespace platform {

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

void BannerView::Load(const AdRequest&) {
    if (destroyed_ || sdkAlive_.expired()) {
        spdlog::warn("Banner {} was loaded after it was destroyed; ignored", unitId_);
        return;
    }
    uint64_t number = ++loadNumber_;
    sdk_.SimulateLoad(AdFormat::Banner, unitId_,
                      life_.Guard([this, number](std::optional<AdError> error) {
                          if (number != loadNumber_) return;
                          if (error) {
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
    life_.Reset();
    if (!sdkAlive_.expired()) sdk_.RemoveBanner(this);
}

}  // namespace platform
