// Items locked behind a coin price: bought with coins, or coins earned first by watching a video.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Graphic.h"

namespace sizzle {

/// Runs the lock buttons of a scene's customisation lists. Each lock button covers its item
/// (so the item cannot be chosen), shows the price in a text label inside it, and is named
/// after its stored key, which holds 1 once the item is bought; bought items' buttons are
/// hidden when the scene starts. Every operation is bound to a button in scene data.
///
/// A tap on lock button n (CoinsButtonPressed) reads the price from the button's label and
/// offers the purchase (CoinsPopup) when the balance covers it, else the not-enough popup,
/// which offers a rewarded video whose success grants exactly the last tapped price. A
/// label without a readable price refuses the item with one warning: it stays locked.
/// Coins spent or granted are saved at once.
///
/// The popups say what is at stake: the tapped item's picture (the "Picture" image of the
/// item button the lock covers) and its price, read from that lock, and the coins a video
/// gives. A finished video that paid coins shows CoinsReceivedPopUp with the amount; its
/// button opens the buy popup of the same item. A bought item is put on (or placed) at once
/// by the item button's own tap, so it is stored as choosing an unlocked item stores it.
class RewardedVideoScript : public engine::Behaviour {
  public:
    /// The panel of the running scene, set when its scene starts.
    static engine::Ref<RewardedVideoScript> instance;

    /// The lock buttons by button number; each object's name is its stored key.
    std::vector<engine::Ref<engine::GameObject>> videoAdButton;
    engine::Ref<engine::GameObject> CoinsPopup;
    engine::Ref<engine::GameObject> EnoughCoinsPopup;
    engine::Ref<engine::GameObject> videoAdPopUp;
    engine::Ref<engine::GameObject> NoInternetPopUp;
    engine::Ref<engine::GameObject> RewardedVideoNotAvailablePopUp;
    /// The coins a finished video paid; its button (ReceivedContinuePressed) leads on to the
    /// buy popup of the item the coins were for.
    engine::Ref<engine::GameObject> CoinsReceivedPopUp;
    /// Pictures on the popups that show the tapped item.
    std::vector<engine::Ref<engine::Image>> ItemPictures;
    /// Labels on the popups that show the tapped item's price, as a plain number.
    std::vector<engine::Ref<engine::Text>> PriceTexts;
    /// Labels that show the coins a video gives (or gave), as "+" and the number.
    std::vector<engine::Ref<engine::Text>> VideoCoinsTexts;
    engine::Ref<engine::ParticleSystem> CoinsParticles;
    /// The balance as a plain number; `CoinsTextTwins` are more labels kept the same (one
    /// per customisation sheet).
    engine::Ref<engine::Text> CoinsText;
    std::vector<engine::Ref<engine::Text>> CoinsTextTwins;
    /// The location label sent with the rewarded-ad request.
    std::string SceneLocation = "Customisation";
    int videoBtnNumber = 0;
    int selectedCoinValue = 0;

    void Awake() override;
    void Start() override;

    void CoinsButtonPressed(int n);
    void YesPurchaseItem();
    void NoPurchaseItem();
    void VideoButtonPressed(int n);
    void ShowRewardedAdPanal();
    void YesPressed();
    void NoPressed();
    void AllPopupDisable();
    void OkButtonPressedForRewardedVideoNotAvailable();
    void OKButtonPressedForNoInternet();
    void RewardSuccessfull();
    void RewardFailed();
    void ReceivedContinuePressed();

    /// The first run of decimal digits in `label` as a positive price; 0 when there is none
    /// (or it is 0, or beyond the int range).
    static int ParsePrice(const std::string& label);

  private:
    engine::GameObject* LockButton(int n) const;
    void ShowBalance() const;
    /// Puts the tapped item's picture and price, and the coins a video gives, on the popups.
    void ShowItemOnPopups(const engine::GameObject& lock) const;
    /// Shows `popup` and asks a screenshot run for a picture of it.
    void Open(const engine::Ref<engine::GameObject>& popup, const char* moment) const;
    /// Taps the item button that `lock` covers, as the player taps an unlocked item.
    static void PutOn(engine::GameObject& lock);
    /// The button number whose price `selectedCoinValue` holds; -1 when none was read.
    int pricedButton_ = -1;
};

}  // namespace sizzle
