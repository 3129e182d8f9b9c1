// The daily reward popup as the menu and the live screen carry it: calendar, claim button and manager.
#include "game/SceneData/DailyRewardData.h"

#include <string>

#include "engine/core/Resources.h"
#include "game/SceneData/MenuKit.h"
#include "game/SceneData/SceneKit.h"
#include "game/Scripts/1_LIveScreen/DailyRewardManager.h"
#include "game/Scripts/Utils/PlainBalanceLabel.h"

namespace sizzle {

using namespace engine;

namespace {

constexpr Color kInk = Color::Hex(0x6B2F1A);
// Positions below are offsets from the card's middle, so content has to stay within 470 to each
// side and 680 up and down; the outer day boxes reach 280 + 125 = 405.
constexpr Vec2 kCardSize{940, 1360};

}  // namespace

DailyRewardUi BuildDailyRewardPanel(GameObject& canvas) {
    DailyRewardUi ui;
    GameObject& layer = kit::ModalCard(canvas, "DailyRewardPanal", "Daily Reward", kCardSize);
    GameObject& card = *layer.FindChild("Card");
    // Made before the days because the loop reads its reward amounts and fills its lists. It sits
    // on its own object rather than under the layer, so hiding the popup leaves it active.
    auto& manager = GameObject::Create("DailyRewardManager").AddComponent<DailyRewardManager>();

    // The balance between the title pill (down to 408 above the middle) and the days, so the
    // claimed coins are seen to arrive.
    Image& purse = kit::MakeImage(card, "RewardCoins", Resources::LoadSprite("UI/Menu/Icon/Coin"), {-70, 358},
                                  {80, 80});
    // Starts empty. As a child of the coin image its offset counts from the coin, which puts its
    // middle at -70 + 165 = 95 on the card.
    Text& balance = kit::MakeText(purse.gameObject(), "RewardCoinsText", "", {165, 0}, {220, 80}, 52, kInk);
    balance.bold = true;
    balance.alignment = TextAlign::Left;
    balance.gameObject().AddComponent<PlainBalanceLabel>();

    for (int day = 1; day <= 7; ++day) {
        const bool last = day == 7;
        // Days 1 to 6 fill two rows of three: day 5 gives row 1, column 1, so it lands at (0,
        // -80). Day 7 ignores both values and takes the wide box below.
        const int row = (day - 1) / 3, col = (day - 1) % 3;
        const Vec2 pos = last ? Vec2{0, -330} : Vec2{(col - 1) * 280.0f, 180 - row * 260.0f};
        const Vec2 size{last ? 560.0f : 250.0f, last ? 220.0f : 240.0f};
        Image& box = kit::MakeImage(card, "Day" + std::to_string(day),
                                    Resources::LoadSprite(last ? "UI/Daily/DayWide" : "UI/Daily/Day"), pos, size);
        GameObject& o = box.gameObject();
        kit::MakeText(o, "Label", "Day " + std::to_string(day), {0, size.y * 0.5f - 45}, {200, 56}, 40, kInk)
            .bold = true;
        kit::MakeImage(o, "Coin", Resources::LoadSprite("UI/Menu/Icon/Coin"), {last ? -150.0f : 0.0f, -5}, {90, 90});
        // The amount is written once, here, so rewardAmounts needs at least seven entries by now.
        Text& amount = kit::MakeText(o, "Amount", std::to_string(manager.rewardAmounts[day - 1]),
                                     {last ? 150.0f : 0.0f, last ? -5.0f : -78}, {200, 56}, 44, kInk);
        amount.bold = true;
        Image& veil = kit::MakeImage(o, "Veil", Resources::LoadSprite(last ? "UI/Daily/VeilWide" : "UI/Daily/Veil"),
                                     {0, 0}, size);
        veil.raycastTarget = false;
        kit::MakeImage(veil.gameObject(), "Lock", Resources::LoadSprite("UI/Daily/Lock"), {0, -5}, {80, 80})
            .raycastTarget = false;
        // At the box's right beside the coin (in the wide box's top corner, past its label):
        // it covers neither the day nor the amount.
        const Vec2 tickAt{size.x * 0.5f - 40, last ? size.y * 0.5f - 40 : -5};
        // An ordinary box puts its tick at (85, -5), the wide one at (240, 70).
        Image& tick = kit::MakeImage(o, "Tick", Resources::LoadSprite("UI/Daily/Tick"), tickAt, {70, 70});
        tick.raycastTarget = false;
        tick.gameObject().SetActive(false);
        // Each pass adds one entry to all three lists, so index day - 1 means the same day in
        // each, as in rewardAmounts.
        manager.tickIcons.push_back(&tick.gameObject());
        manager.FadeEffects.push_back(&veil.gameObject());
        manager.CoinsPartiles.push_back(&kit::MakeCoinBurst(
            o, "Coins", {0, -10}, Resources::LoadSprite("UI/Daily/Coin"), {.count = 24, .speed = 620, .size = 56, .lifetime = 1.1f}));
    }

    // Spans -445 to -585, just under the wide box's lower edge at -440 and above the next reward
    // line, which starts at -600.
    Button& claim = kit::MakeButton(card, "ClaimBtn", Resources::LoadSprite("UI/Daily/ClaimBtn"), {0, -515},
                                    {460, 140}, "CLAIM", Color::White(), 60);
    ui.close = &kit::IconButton(card, "DailyRewardCloseBtn", "Close", {400, 600}, 100);
    Text& next = kit::MakeText(card, "NextRewardText", "", {0, -622}, {820, 44}, 34, kInk);
    next.bold = true;
    manager.nextRewardText = &next;
    ui.claim = &claim;
    Ref<DailyRewardManager> ref = &manager;
    claim.AddListener(kit::Calls(ref, &DailyRewardManager::ClaimReward));

    // The manager gets the whole dimmed layer, not only the card, so the dimmer and card show and
    // hide together.
    manager.rewardPopupUI = &layer;
    manager.claimButton = &claim;
    manager.coinsText = &balance;
    layer.SetActive(false);
    ui.panel = &layer;
    ui.manager = &manager;
    return ui;
}

}  // namespace sizzle
