// The ad service's banners: the two banner slots and the custom banner, asked for, shown and hidden by the remote switches.
#include "game/Ads Resources/Scripts/MobAdsNetwork.h"

#include <exception>

#include <spdlog/spdlog.h>

#include "game/Ads Resources/Scripts/RemoteAdConfig.h"
#include "platform/ads/AdsServices.h"
#include "platform/ads/BannerView.h"
#include "platform/consent/AdsConsentController.h"

namespace sizzle {

using namespace engine;
using platform::AdError;
using platform::ConsentStatus;

namespace {

// Runs three banners through one set of helpers, which take pointers to members to pick the view,
// the status and the remote switch. A show call records the wish and either shows the existing
// view or requests one. When the load ends, the callback reads the status again and hides the
// banner or goes back through the same show method. The status therefore carries the latest wish
// across a load, and both the switch and consent are checked again before a banner appears.
platform::AdSize SizeOf(AdSizes s) {
    return s == AdSizes::SmartBanner ? platform::AdSize::AdaptiveFullWidth : platform::AdSize::Standard;
}

// The cast relies on the codes matching the order of AdPosition. Codes 0 to 6 pass through, so the
// custom banner's default of 6 is still valid, while -1 or 7 falls back to Bottom.
platform::AdPosition PositionOf(int code) {
    if (code < 0 || code > 6) return platform::AdPosition::Bottom;
    return static_cast<platform::AdPosition>(code);
}

}  // namespace

void MobAdsNetwork::ShowBannerSlot(bool (RemoteAdConfig::*allowed)() const, BannerStatus MobAdsNetwork::*status,
                                   std::unique_ptr<platform::BannerView> MobAdsNetwork::*slot,
                                   void (MobAdsNetwork::*request)()) {
    RemoteAdConfig* rc = RemoteAdConfig::instance.Get();
    // A missing config counts as switched off. The status is left alone here, so a refused call
    // does not record a wish to show.
    if (!rc || !(rc->*allowed)()) {
        // A banner that arrives (or stays) while its switch is off must not be seen.
        if (this->*slot) (this->*slot)->Hide();
        return;
    }
    if (!ConsentAllowsAds()) return;
    // Recorded before the view is looked at, because a banner requested below reads it when its
    // load ends.
    this->*status = BannerStatus::Show;
    // This does not loop: when the loaded callback calls the show method again the slot is filled,
    // so it takes the Show branch.
    if (this->*slot) (this->*slot)->Show();
    else (this->*request)();
}

void MobAdsNetwork::HideBannerSlot(BannerStatus MobAdsNetwork::*status,
                                   std::unique_ptr<platform::BannerView> MobAdsNetwork::*slot) {
    // Written even when there is no view or it is still loading, so a banner that arrives later
    // stays hidden.
    this->*status = BannerStatus::Hide;
    if (this->*slot) (this->*slot)->Hide();
}

void MobAdsNetwork::ShowBanner() {
    ShowBannerSlot(&RemoteAdConfig::ReturnBannerState, &MobAdsNetwork::statusBannerB1, &MobAdsNetwork::bannerViewB1,
                   &MobAdsNetwork::RequestBannerB1);
}
void MobAdsNetwork::HideBanner() { HideBannerSlot(&MobAdsNetwork::statusBannerB1, &MobAdsNetwork::bannerViewB1); }
void MobAdsNetwork::ShowBannerB2() {
    ShowBannerSlot(&RemoteAdConfig::ReturnBannerB2State, &MobAdsNetwork::statusBannerB2, &MobAdsNetwork::bannerViewB2,
                   &MobAdsNetwork::RequestBannerB2);
}
void MobAdsNetwork::HideBannerB2() { HideBannerSlot(&MobAdsNetwork::statusBannerB2, &MobAdsNetwork::bannerViewB2); }
void MobAdsNetwork::ShowCustomBanner() {
    ShowBannerSlot(&RemoteAdConfig::ReturnCustomBannerState, &MobAdsNetwork::statusCustomBanner,
                   &MobAdsNetwork::customBannerView, &MobAdsNetwork::RequestCustomBanner);
}
void MobAdsNetwork::HideCustomBanner() {
    HideBannerSlot(&MobAdsNetwork::statusCustomBanner, &MobAdsNetwork::customBannerView);
}

void MobAdsNetwork::RequestBanner(std::unique_ptr<platform::BannerView> MobAdsNetwork::*slot,
                                  BannerStatus MobAdsNetwork::*status, const std::string& unitId,
                                  platform::AdSize size, int position, void (MobAdsNetwork::*show)()) {
    auto* ads = Ads();
    if (!ads || !ConsentAllowsAds()) return;
    auto& view = this->*slot;
    // One request per banner: a second one while the first is still loading would only
    // throw the first away.
    if (view && !view->IsDestroyed() && view->IsLoading()) return;
    // Reached when the old view has finished loading or was destroyed; a fresh one takes its place
    // in the slot.
    if (view) view->Destroy();
    view = std::make_unique<platform::BannerView>(ads->ads, unitId, size, PositionOf(position));
    Ref<MobAdsNetwork> self = this;
    // Set before Load so that no answer is missed. The member pointers are resolved through the
    // live manager when the callback runs, so it acts on the view then in the slot.
    view->onLoaded = [self, slot, status, show] {
        MobAdsNetwork* me = self.Get();
        if (!me) return;
        // If HideBanner was called during the load, the status is Hide and the new banner is
        // hidden. Otherwise the manager's show method runs, not the view's own, so that the remote
        // switch is read again.
        if (me->*status == BannerStatus::Hide) (me->*slot)->Hide();
        else (me->*show)();
    };
    view->Load(CreateAdRequest());
}

void MobAdsNetwork::RequestBannerB1() {
    RequestBanner(&MobAdsNetwork::bannerViewB1, &MobAdsNetwork::statusBannerB1, BannerB1UnitId, SizeOf(bannerTypeB1),
                  bannerPositionB1, &MobAdsNetwork::ShowBanner);
}

void MobAdsNetwork::RequestBannerB2() {
    RequestBanner(&MobAdsNetwork::bannerViewB2, &MobAdsNetwork::statusBannerB2, BannerB2UnitId, SizeOf(bannerTypeB2),
                  bannerPositionB2, &MobAdsNetwork::ShowBannerB2);
}

// The size is fixed here, unlike the other two banners, whose sizes come from the scene settings.
void MobAdsNetwork::RequestCustomBanner() {
    RequestBanner(&MobAdsNetwork::customBannerView, &MobAdsNetwork::statusCustomBanner, CustomBannerUnitId,
                  platform::AdSize::MediumRectangle, customBannerPosition, &MobAdsNetwork::ShowCustomBanner);
}

// Only hides, and leaves each status as it was. A switch that comes back on does not bring its
// banner back from here; the next show call does. Without a config every existing banner is
// hidden.
void MobAdsNetwork::ApplyRemoteSwitches() {
    RemoteAdConfig* rc = RemoteAdConfig::instance.Get();
    auto takeDown = [&](bool (RemoteAdConfig::*allowed)() const, std::unique_ptr<platform::BannerView>& view) {
        if (view && (!rc || !(rc->*allowed)())) view->Hide();
    };
    takeDown(&RemoteAdConfig::ReturnBannerState, bannerViewB1);
    takeDown(&RemoteAdConfig::ReturnBannerB2State, bannerViewB2);
    takeDown(&RemoteAdConfig::ReturnCustomBannerState, customBannerView);
}

// The destroyed view stays in its slot and the status is not changed. RequestBanner tests
// IsDestroyed, so a later request can replace it. An exception is logged and does not reach the
// calling scene.
void MobAdsNetwork::RemoveBanner() {
    try {
        if (bannerViewB1) bannerViewB1->Destroy();
    } catch (const std::exception& e) {
        spdlog::error("{}", e.what());
    }
}

void MobAdsNetwork::RemoveBannerB2() {
    try {
        if (bannerViewB2) bannerViewB2->Destroy();
    } catch (const std::exception& e) {
        spdlog::error("{}", e.what());
    }
}

}  // namespace sizzle
