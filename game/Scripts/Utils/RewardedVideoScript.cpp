// Items locked behind a coin price: bought with coins, or coins earned first by watching a video.
#include "game/Scripts/Utils/RewardedVideoScript.h"

#include <cctype>
#include <charconv>

#include <spdlog/spdlog.h>

#include "engine/core/Engine.h"
#include "engine/store/SettingsStore.h"
#include "game/Ads Resources/Scripts/MobAdsNetwork.h"
#include "game/Scripts/StationFrame/StationFrame.h"
#include "game/Scripts/StoredKeys.h"
#include "game/Scripts/Utils/CoinBalance.h"
#include "game/Scripts/Utils/SoundManager.h"
#include "game/Services.h"
#include "platform/ads/AdsServices.h"

namespace sizzle {

using namespace engine;

// CoinsButtonPressed reads the price from a lock's own label and opens the buy popup or the
// not-enough-coins one. YesPurchaseItem takes the coins, stores the item as bought and puts it on.
// On the video path, YesPressed shows an ad, RewardSuccessfull pays out the selected price, and
// ReceivedContinuePressed leads back to CoinsButtonPressed. The steps share `videoBtnNumber` (the
// lock last pressed), `selectedCoinValue` (its price) and `pricedButton_` (the lock that price was
// read from), so a price must be read before a purchase can go through.
Ref<RewardedVideoScript> RewardedVideoScript::instance;

namespace {

SettingsStore& Store() {
    return Engine::Current().store();
}

void SetActive(const Ref<GameObject>& object, bool active) {
    if (GameObject* o = object.Get()) o->SetActive(active);
}

void Click() {
    SoundManager* sm = SoundManager::instance.Get();
    ClickFeedback(sm ? sm->NormalBtnSound : nullptr);
}

// Without an ads service the game counts as offline, so YesPressed shows the no-internet popup.
bool Online() {
    platform::AdsServices* ads = Services::Get().ads;
    return ads && ads->network.IsReachable();
}

}  // namespace

// Takes the first run of digits in the label: "Buy 500" gives 500. The price must be written
// without separators, since "1,500" would stop at the comma and give 1.
int RewardedVideoScript::ParsePrice(const std::string& label) {
    size_t from = 0;
    while (from < label.size() && !std::isdigit(static_cast<unsigned char>(label[from]))) ++from;
    size_t to = from;
    while (to < label.size() && std::isdigit(static_cast<unsigned char>(label[to]))) ++to;
    int value = 0;
    auto [end, error] = std::from_chars(label.data() + from, label.data() + to, value);
    // No digits, or a number too large for an int, gives 0, which CoinsButtonPressed treats as not
    // for sale.
    if (from == to || error != std::errc{} || end != label.data() + to) return 0;
    return value > 0 ? value : 0;
}

GameObject* RewardedVideoScript::LockButton(int n) const {
    // Button numbers come from outside, so one beyond the list yields null, and callers must check
    // for it.
    if (n < 0 || n >= static_cast<int>(videoAdButton.size())) return nullptr;
    return videoAdButton[static_cast<size_t>(n)].Get();
}

void RewardedVideoScript::ShowBalance() const {
    ShowPlainBalance(CoinsText.Get(), Store());
    for (const Ref<Text>& twin : CoinsTextTwins) ShowPlainBalance(twin.Get(), Store());
}

void RewardedVideoScript::ShowItemOnPopups(const GameObject& lock) const {
    // A lock sits directly under the item it covers, and the item's image is on its child named
    // "Picture"; both names and nesting matter here.
    const GameObject* item = lock.parent();
    const GameObject* picture = item ? item->FindChild("Picture") : nullptr;
    const Image* shown = picture ? picture->GetComponent<Image>() : nullptr;
    if (!shown) spdlog::warn("Locked item {} has no picture to show on its popups", lock.name);
    for (const Ref<Image>& image : ItemPictures)
        if (Image* i = image.Get()) {
            i->sprite = shown ? shown->sprite : nullptr;
            // Without a picture the frame stays empty rather than showing a blank square.
            i->color = shown ? shown->color : Color{0, 0, 0, 0};
        }
    for (const Ref<Text>& label : PriceTexts)
        if (Text* t = label.Get()) t->text = std::to_string(selectedCoinValue);
    for (const Ref<Text>& label : VideoCoinsTexts)
        if (Text* t = label.Get()) t->text = "+" + std::to_string(selectedCoinValue);
}

void RewardedVideoScript::Open(const Ref<GameObject>& popup, const char* moment) const {
    if (!popup) return;
    popup->SetActive(true);
    // Popups open without a tween: the frame they open in shows them whole.
    StationFrame::PictureMoment(Engine::Current().ActiveSceneName() + "-" + moment, 0);
}

// Taps the item's own button in code, so a bought item is put on by the same click handling as one
// the player taps. If that button can't be tapped, the purchase still stands and only a warning is
// logged.
void RewardedVideoScript::PutOn(GameObject& lock) {
    GameObject* item = lock.parent();
    Button* tap = item ? item->GetComponent<Button>() : nullptr;
    if (!tap || !tap->IsInteractable() || !tap->isActiveAndEnabled()) {
        spdlog::warn("Bought item {} could not be put on: its button is not there to tap", lock.name);
        return;
    }
    tap->Click();
}

void RewardedVideoScript::Awake() {
    ShowBalance();
}

void RewardedVideoScript::Start() {
    instance = this;
    // A lock's object name is also its store key, so renaming the object would lock a bought item
    // again.
    for (const Ref<GameObject>& button : videoAdButton)
        if (GameObject* b = button.Get(); b && Store().GetInt(b->name) == 1) b->SetActive(false);
}

void RewardedVideoScript::CoinsButtonPressed(int n) {
    videoBtnNumber = n;
    Click();
    selectedCoinValue = 0;
    // Forgets the previous price first; if this label can't be read, YesPurchaseItem finds no
    // matching button and sells nothing.
    pricedButton_ = -1;
    GameObject* button = LockButton(n);
    Text* label = button ? button->GetComponentInChildren<Text>(true) : nullptr;
    int price = label ? ParsePrice(label->text) : 0;
    if (price <= 0) {
        // Selling for nothing would give the item away: it stays locked.
        spdlog::warn("Failed to parse coin value.");
        return;
    }
    selectedCoinValue = price;
    pricedButton_ = n;
    spdlog::debug("Parsed Coin Value: {}", price);
    ShowItemOnPopups(*button);
    if (Store().GetInt(keys::PlayerCoins) < price)
        Open(EnoughCoinsPopup, "NotEnoughCoinsPopup");
    else
        Open(CoinsPopup, "BuyPopup");
}

void RewardedVideoScript::YesPurchaseItem() {
    Click();
    GameObject* button = LockButton(videoBtnNumber);
    // VideoButtonPressed changes `videoBtnNumber` without reading a price, so this check keeps one
    // item from being sold at another's price.
    if (!button || pricedButton_ != videoBtnNumber) {
        spdlog::warn("Failed to parse coin value.");
    } else if (Store().GetInt(keys::PlayerCoins) >= selectedCoinValue) {
        // A balance of 350 and a price of 200 leave 150. AddCoins is used rather than
        // AddCoinsAndSave, which would save the payment before the item is marked as bought.
        int balance = AddCoins(Store(), -selectedCoinValue);
        Store().SetInt(button->name, 1);
        Store().Save();  // the coins and the item together, at once
        spdlog::debug("My COins is {}", balance);
        button->SetActive(false);
        ShowBalance();
        SetActive(EnoughCoinsPopup, false);
        SetActive(CoinsPopup, false);
        PutOn(*button);
        return;
    }
    SetActive(EnoughCoinsPopup, false);
    SetActive(CoinsPopup, false);
}

void RewardedVideoScript::NoPurchaseItem() {
    Click();
    SetActive(EnoughCoinsPopup, false);
    SetActive(CoinsPopup, false);
}

void RewardedVideoScript::VideoButtonPressed(int n) {
    videoBtnNumber = n;
    Click();
    if (GameObject* lock = LockButton(n)) ShowItemOnPopups(*lock);
    Open(videoAdPopUp, "VideoOfferPopup");
}

void RewardedVideoScript::ShowRewardedAdPanal() {
    // The button number and price stay as CoinsButtonPressed set them, so the reward is worth the
    // price of the item that was too dear.
    SetActive(EnoughCoinsPopup, false);
    Open(videoAdPopUp, "VideoOfferPopup");
}

void RewardedVideoScript::YesPressed() {
    Click();
    if (!Online()) {
        SetActive(videoAdPopUp, false);
        SetActive(NoInternetPopUp, true);
        return;
    }
    spdlog::debug("Rewarded Video Shown");
    MobAdsNetwork* ads = MobAdsNetwork::instance.Get();
    if (!ads) {
        spdlog::warn("No ad manager to show a rewarded video");
        RewardFailed();
        return;
    }
    // The ad's result arrives later, when this component may be gone; the callbacks hold a Ref and
    // do nothing once it is empty.
    Ref<RewardedVideoScript> self = this;
    ads->ShowRewardedAd(
        [self] {
            if (RewardedVideoScript* me = self.Get()) me->RewardSuccessfull();
        },
        [self] {
            if (RewardedVideoScript* me = self.Get()) me->RewardFailed();
        },
        SceneLocation);
}

void RewardedVideoScript::NoPressed() {
    Click();
    SetActive(videoAdPopUp, false);
    SetActive(EnoughCoinsPopup, true);
}

void RewardedVideoScript::AllPopupDisable() {
    for (const Ref<GameObject>* popup :
         {&CoinsPopup, &EnoughCoinsPopup, &videoAdPopUp, &NoInternetPopUp, &RewardedVideoNotAvailablePopUp,
          &CoinsReceivedPopUp})
        SetActive(*popup, false);
}

void RewardedVideoScript::RewardSuccessfull() {
    spdlog::debug("Rewarded Video Successfull");
    if (ParticleSystem* burst = CoinsParticles.Get()) burst->Play();
    // The reward equals the item's price, so a balance that wasn't negative now covers it: 120
    // coins and a price of 300 make 420.
    AddCoinsAndSave(Store(), selectedCoinValue);
    ShowBalance();
    AllPopupDisable();
    SetActive(videoAdPopUp, false);
    SetActive(RewardedVideoNotAvailablePopUp, false);
    int n = videoBtnNumber;
    if (Store().GetInt(keys::LockBg(n)) == 1)
        if (GameObject* lock = GameObject::Find(keys::LockBg(n))) Destroy(*lock);
    if (Store().GetInt(keys::VideoAdBtn(n)) == 1)
        if (GameObject* video = GameObject::Find("RewardedVideoButton" + std::to_string(n))) video->SetActive(false);
    // The coins are in: say so, and lead on to buying the item they were for.
    if (selectedCoinValue > 0 && pricedButton_ == n && LockButton(n)) {
        ShowItemOnPopups(*LockButton(n));
        Open(CoinsReceivedPopUp, "CoinsReceivedPopup");
    }
}

void RewardedVideoScript::ReceivedContinuePressed() {
    SetActive(CoinsReceivedPopUp, false);
    GameObject* lock = LockButton(videoBtnNumber);
    // An item already bought, or a number with no lock, only gets the click sound. Otherwise
    // CoinsButtonPressed plays the click itself and reads the price and balance afresh.
    if (!lock || Store().GetInt(lock->name) == 1) {
        Click();
        return;
    }
    CoinsButtonPressed(videoBtnNumber);
}

void RewardedVideoScript::RewardFailed() {
    spdlog::debug("Rewarded Video Failed");
    SetActive(videoAdPopUp, false);
    SetActive(RewardedVideoNotAvailablePopUp, true);
}

void RewardedVideoScript::OkButtonPressedForRewardedVideoNotAvailable() {
    SetActive(RewardedVideoNotAvailablePopUp, false);
    // Shows the lock again so the item can still be bought, unless the store already has it as
    // bought.
    if (GameObject* b = LockButton(videoBtnNumber); b && Store().GetInt(b->name) != 1) b->SetActive(true);
}

void RewardedVideoScript::OKButtonPressedForNoInternet() {
    SetActive(NoInternetPopUp, false);
    if (GameObject* b = LockButton(videoBtnNumber); b && Store().GetInt(b->name) != 1) b->SetActive(true);
}

}  // namespace sizzle
