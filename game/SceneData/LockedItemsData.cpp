// The customisation items sold for coins: their prices, lock buttons and the buying popups.
#include "game/SceneData/LockedItemsData.h"

#include <spdlog/spdlog.h>

#include "engine/core/Resources.h"
#include "engine/ui/RectTransform.h"
#include "game/SceneData/CoinPieces.h"
#include "game/SceneData/MenuKit.h"
#include "game/SceneData/SceneKit.h"
#include "game/Scripts/StoredKeys.h"

namespace sizzle {

using namespace engine;

namespace {

// Turns the price table into locked list buttons and the popups that sell the items.
// BuildLockedItems finds each priced item among the customisation buttons, lays a lock over it and
// numbers the lock; a press hands that number to RewardedVideoScript. It then builds six hidden
// popups, binds their buttons to the script's methods and gives the script their pictures and
// labels. Parts are found again by object name, so the names in Popup, ShowItemOn and Bind have to
// agree.
constexpr Color kInk = Color::Hex(0x4A2412);
constexpr Color kCream = Color::Hex(0xFFF4E0);

/// A popup: a dimmed card with a title, a line of text and up to two pill buttons
/// (green first, grey second). Hidden.
struct PopupButton {
    const char* name;
    const char* label;
};
/// What a popup shows of the tapped item above its message: nothing but a coin, or the
/// item's picture with a coin and a number beside it (its price, or the coins a video gives).
enum class Shows { Coin, ItemAndPrice, ItemAndVideoCoins };

/// The item popups' number: large and dark on the card.
constexpr float kAmountFont = 60;

// Puts its parts on the "Card" child of kit::ModalCard, which therefore has to exist. Coin gives a
// 640-high card with a single coin; the other two values give an 880-high one with a picture slot,
// a coin and a number. The buttons come back unbound.
GameObject& Popup(GameObject& canvas, const std::string& name, const std::string& title, const std::string& message,
                  PopupButton first, PopupButton second = {nullptr, nullptr}, Shows shows = Shows::Coin) {
    bool item = shows != Shows::Coin;
    // An item popup is taller: the picture and the amount stand between the title and the message.
    Vec2 size = item ? Vec2{860, 880} : Vec2{860, 640};
    float messageY = item ? -150.0f : -40.0f, buttonsY = item ? -320.0f : -210.0f;
    GameObject& layer = kit::ModalCard(canvas, name, title, size);
    GameObject& card = *layer.FindChild("Card");
    if (!item) {
        kit::MakeImage(card, "Coin", Resources::LoadSprite("UI/Menu/Icon/Coin"), {0, 90}, {120, 120}).raycastTarget =
            false;
    } else {
        Image& slot = kit::MakeImage(card, "ItemSlot", Resources::LoadSprite("UI/Menu/Slot"), {0, 135}, {230, 230});
        slot.raycastTarget = false;
        Image& picture = kit::MakeImage(slot.gameObject(), "ItemPicture", nullptr, {0, 0}, {190, 190},
                                        Color{0, 0, 0, 0});
        picture.preserveAspect = true;
        picture.raycastTarget = false;
        RectTransform& row = kit::MakeRect(card, "AmountRow", {0, -40}, {360, 90});
        kit::MakeImage(row.gameObject(), "Coin", Resources::LoadSprite("UI/Menu/Icon/Coin"), {-120, 0}, {80, 80})
            .raycastTarget = false;
        // The label's name records which number it carries, and ShowItemOn sorts the labels by
        // that name. The text starts empty because the item is not known yet.
        kit::MakeText(row.gameObject(), shows == Shows::ItemAndPrice ? "PriceText" : "VideoCoinsText", "", {50, 0},
                      {240, 90}, kAmountFont, kInk)
            .bold = true;
    }
    kit::MakeText(card, "Message", message, {0, messageY}, {760, 110}, 40, kInk).bold = true;
    // Two buttons stand at -190 and 190; at 320 wide each, the first ends at -30 and the second
    // begins at 30, a gap of 60. A lone button goes to the middle.
    bool two = second.name != nullptr;
    kit::PillButton(card, first.name, first.label, {two ? -190.0f : 0.0f, buttonsY}, {320, 120}, 1);
    if (two) kit::PillButton(card, second.name, second.label, {190, buttonsY}, {320, 120}, 2);
    layer.SetActive(false);
    return layer;
}

/// Gives `script` the item picture and the amount label of an item popup.
void ShowItemOn(GameObject& popup, RewardedVideoScript& script) {
    // Each part is optional, so a popup adds only what it has. After the four item popups the
    // script has gained four pictures, two price labels (buy and not enough) and two video-coin
    // labels (offer and received).
    if (GameObject* picture = popup.FindChild("Card/ItemSlot/ItemPicture"))
        script.ItemPictures.emplace_back(picture->GetComponent<Image>());
    if (GameObject* price = popup.FindChild("Card/AmountRow/PriceText"))
        script.PriceTexts.emplace_back(price->GetComponent<Text>());
    if (GameObject* coins = popup.FindChild("Card/AmountRow/VideoCoinsText"))
        script.VideoCoinsTexts.emplace_back(coins->GetComponent<Text>());
}

// Ties a popup button, found by name on the card, to a script method that takes no arguments. A
// name that matches no button is logged as an error and the scene is still built, with that button
// left unbound.
void Bind(GameObject& root, const std::string& button, Ref<RewardedVideoScript> script,
          void (RewardedVideoScript::*op)()) {
    GameObject* b = root.FindChild("Card/" + button);
    Button* pressable = b ? b->GetComponent<Button>() : nullptr;
    if (!pressable) {
        spdlog::error("Popup button {} is missing", button);
        return;
    }
    // The lambda outlives this call, so it keeps its own copies of the Ref and the method pointer.
    // The Ref is asked at each press, and with no script behind it the press does nothing.
    pressable->AddListener([script, op] {
        if (RewardedVideoScript* s = script.Get()) (s->*op)();
    });
}

// Makes the lock a child of the item's button at the item's full size, so it covers the item and
// belongs to it. Its object name is derived from the item's through keys::UnlockedItem.
Button& LockOver(Button& item, int price) {
    Vec2 size = item.gameObject().GetComponent<RectTransform>()->sizeDelta;
    Button& lock = kit::MakeButton(item.gameObject(), keys::UnlockedItem(item.gameObject().name),
                                   Resources::LoadSprite("UI/Shop/Lock"), {0, 0}, size);
    // The price on a dark plate across the slot's foot, readable over any item picture.
    Image& plate = kit::MakeImage(lock.gameObject(), "PricePlate", Resources::LoadSprite("UI/Shop/PricePlate"),
                                  {0, -size.y * 0.5f + 32}, {size.x - 12, 60});
    plate.raycastTarget = false;
    // The coin stays 7 units inside the plate's left edge at any width: for a slot 200 wide the
    // plate spans -94 to 94, and the coin, centred on -64, begins at -87.
    kit::MakeImage(plate.gameObject(), "Coin", Resources::LoadSprite("UI/Menu/Icon/Coin"), {-size.x * 0.5f + 36, 0},
                   {46, 46})
        .raycastTarget = false;
    kit::MakeText(plate.gameObject(), "Price", std::to_string(price), {18, 0}, {size.x - 60, 56}, 40, kCream).bold =
        true;
    return lock;
}

}  // namespace

// Built on the first call and shared by reference afterwards. Each name has to equal a list
// button's object name, or BuildLockedItems skips the row; the order of the rows is the order in
// which locks are numbered.
const std::vector<LockedItem>& LockedItems() {
    static const std::vector<LockedItem> items = {
        {"BgBtn1", 150},   {"BgBtn3", 300},   {"TableBtn2", 200}, {"TableBtn4", 400}, {"BodyBtn1", 150},
        {"BodyBtn3", 350}, {"DressBtn2", 150}, {"DressBtn4", 500}, {"HeadBtn2", 250}, {"HeadBtn4", 600},
    };
    return items;
}

RewardedVideoScript& BuildLockedItems(GameObject& canvas, const CustomisationUi& ui) {
    auto& script = GameObject::Create("RewardedVideoScript", canvas).AddComponent<RewardedVideoScript>();
    Ref<RewardedVideoScript> ref = &script;

    std::vector<Button*> items;
    // The five families go into one list, so a price row needs no family, but names must differ
    // across families: the search below runs to the end and would lock the last match.
    for (const auto* list : {&ui.bgButtons, &ui.tableButtons, &ui.bodyButtons, &ui.dressButtons, &ui.headButtons})
        items.insert(items.end(), list->begin(), list->end());
    for (const LockedItem& locked : LockedItems()) {
        Button* item = nullptr;
        for (Button* b : items)
            if (b->gameObject().name == locked.itemButton) item = b;
        if (!item) {
            spdlog::error("Locked item {} has no list button", locked.itemButton);
            continue;
        }
        Button& lock = LockOver(*item, locked.price);
        // Taken before the push, so n is this lock's index in videoAdButton. A skipped item uses
        // up no number: without BgBtn3, TableBtn2 would get 1, not 2.
        int n = static_cast<int>(script.videoAdButton.size());
        script.videoAdButton.push_back(&lock.gameObject());
        lock.AddListener([ref, n] {
            if (ref) ref->CoinsButtonPressed(n);
        });
    }

    // A missing panel gets no plate. The decoration panel's label becomes CoinsText and the
    // dress-up panel's goes into CoinsTextTwins, so each panel has a label of its own.
    if (ui.decoration.panel) script.CoinsText = &MakeCoinPlate(*ui.decoration.panel, "ShopCoinsPlate", "ShopCoinsText", {-370, 310}, {280, 90});
    if (ui.dressup.panel) script.CoinsTextTwins.push_back(
            &MakeCoinPlate(*ui.dressup.panel, "ShopCoinsPlate", "ShopCoinsText", {-370, 310}, {280, 90}));

    GameObject& buy = Popup(canvas, "CoinsPopup", "Buy Item", "Buy this item with your coins?",
                            {"YesPurchaseBtn", "Yes"}, {"NoPurchaseBtn", "No"}, Shows::ItemAndPrice);
    Bind(buy, "YesPurchaseBtn", ref, &RewardedVideoScript::YesPurchaseItem);
    Bind(buy, "NoPurchaseBtn", ref, &RewardedVideoScript::NoPurchaseItem);
    GameObject& short_ = Popup(canvas, "EnoughCoinsPopup", "Not Enough Coins", "Watch a video to earn the coins?",
                               {"WatchVideoBtn", "Video"}, {"EnoughCoinsCloseBtn", "Close"}, Shows::ItemAndPrice);
    Bind(short_, "WatchVideoBtn", ref, &RewardedVideoScript::ShowRewardedAdPanal);
    Bind(short_, "EnoughCoinsCloseBtn", ref, &RewardedVideoScript::NoPurchaseItem);
    GameObject& video = Popup(canvas, "videoAdPopUp", "Free Coins", "Watch a video to the end for coins?",
                              {"VideoYesBtn", "Watch"}, {"VideoNoBtn", "No"}, Shows::ItemAndVideoCoins);
    Bind(video, "VideoYesBtn", ref, &RewardedVideoScript::YesPressed);
    Bind(video, "VideoNoBtn", ref, &RewardedVideoScript::NoPressed);
    GameObject& offline = Popup(canvas, "NoInternetPopUp", "No Internet", "Connect to the internet and try again.",
                                {"NoInternetOkBtn", "OK"});
    Bind(offline, "NoInternetOkBtn", ref, &RewardedVideoScript::OKButtonPressedForNoInternet);
    GameObject& missing = Popup(canvas, "RewardedVideoNotAvailablePopUp", "No Video",
                                "No video is ready now. Try again later.", {"VideoNotAvailableOkBtn", "OK"});
    Bind(missing, "VideoNotAvailableOkBtn", ref, &RewardedVideoScript::OkButtonPressedForRewardedVideoNotAvailable);
    GameObject& received = Popup(canvas, "CoinsReceivedPopUp", "Coins Received", "The coins are yours. Buy the item now!",
                                 {"CoinsReceivedContinueBtn", "Continue"}, {nullptr, nullptr}, Shows::ItemAndVideoCoins);
    Bind(received, "CoinsReceivedContinueBtn", ref, &RewardedVideoScript::ReceivedContinuePressed);
    // The no-internet and no-video popups are left out because they use the plain layout, which
    // has no item slot or amount row.
    for (GameObject* popup : {&buy, &short_, &video, &received}) ShowItemOn(*popup, script);

    script.CoinsPopup = &buy;
    script.EnoughCoinsPopup = &short_;
    script.videoAdPopUp = &video;
    script.NoInternetPopUp = &offline;
    script.RewardedVideoNotAvailablePopUp = &missing;
    script.CoinsReceivedPopUp = &received;
    // The coins burst out of the received popup's coin, and go with the popup.
    script.CoinsParticles = &kit::MakeCoinBurst(*received.FindChild("Card/AmountRow"), "ShopCoins", {-120, 0},
                                                Resources::LoadSprite("UI/Menu/Icon/Coin"));
    return script;
}

}  // namespace sizzle
