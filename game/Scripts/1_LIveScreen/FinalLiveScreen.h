// The final live screen: the streamer eats the carried dish, the reward is paid, and Next starts the next round.
#pragma once

#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Graphic.h"
#include "game/Scripts/DishCatalogue.h"
#include "game/Scripts/Eating/PortionEating.h"

namespace sizzle {

class BitesHandler;
class FinalChatMessageSpawner;

/// Controller of "7_LiveScreen". Takes over the carried dish, places it on the table
/// by its catalogue row (found by its name or the juice tag), pays `rewardAmount` coins 1 s after the start behind
/// the reward popup, makes the dish draggable and biteable, watches the bites until the
/// dish is eaten, and on Next destroys the dish, advances "Foods" and goes back to
/// "1_LiveScreen". The eating components (EatingFoodDrag, BitesHandler) use the public
/// state below.
class FinalLiveScreen : public engine::Behaviour {
public:
    // ---- Scene content ----
    engine::Ref<engine::SpriteRenderer> Background, Table;
    std::vector<engine::Ref<engine::GameObject>> CharacterBody, DressesBody, BodyHeadObject;
    /// The dish; filled from the carried dish when empty.
    engine::Ref<engine::GameObject> FinalReadyItem;
    engine::Ref<engine::Animation> CharacterLips;
    /// Mouth clips by position: 0 rest, 1 open, 2 bite, 3 after the bite, 4 sipping.
    std::vector<std::string> LipsClipNames;
    engine::Ref<engine::GameObject> JuiceColliderObj;
    engine::Ref<engine::GameObject> NextBtn;
    engine::Ref<engine::Text> coinsText;
    engine::Ref<engine::GameObject> RewardedPopup;
    engine::Ref<engine::Text> RewardText;
    engine::Ref<engine::GameObject> OkBtnShow;
    engine::Ref<engine::ParticleSystem> Coins;
    engine::Ref<engine::ParticleSystem> eatingParticles;
    /// The eating hint: clips "EatIndication" (the drag to the mouth) and "IndicationIdel".
    engine::Ref<engine::GameObject> Indication;
    // ---- The celebration when the dish is finished ----
    /// A "Yum!" speech bubble beside the streamer, hidden until the dish is finished.
    engine::Ref<engine::GameObject> YumBubble;
    /// A burst of coins over the table, played once when the dish is finished.
    engine::Ref<engine::ParticleSystem> CelebrationCoins;
    /// The ready feed, which cheers when the dish is finished.
    engine::Ref<FinalChatMessageSpawner> readyFeed;
    /// Seconds the "Yum!" bubble stays.
    static constexpr float kYumSeconds = 1.8f;
    /// Seconds the coin label takes to count up to the new balance after OK.
    static constexpr float kCountUpSeconds = 0.8f;

    /// Coins paid for the dish; 0 (left so in scene data) pays the dish's catalogue reward.
    int rewardAmount = 0;

    // ---- State shared with the eating components ----
    bool ObjectInDragableState = false;
    /// Eating is going on: true from the start until the dish is finished.
    bool EatingComplete = false;
    /// A bowl's portions (the malatang): only its own calls change it.
    PortionEating portions;

    static constexpr float kRewardDelay = 1.0f;
    static constexpr float kBiteCycle = 3.0f;
    static constexpr float kDishRemoval = 3.1f;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OkBtnPress();
    void NextBtnPress();
    /// The drink zone's call when the glass is empty.
    void JuiceGlassBackSet();
    /// The bite cycle started by every bite: 3 s later the mouth closes and the next
    /// bite is allowed (while eating goes on).
    engine::Routine LipsBiteReset();

    /// Plays mouth clip `index` of LipsClipNames (nothing when out of range).
    void PlayLips(int index);
    bool LipsPlaying(int index) const;
    /// Clip 1, unless the bite clip is playing.
    void MouthOpen();
    /// Clip 0, unless the bite clip is playing.
    void MouthRest();

    /// The catalogue row of the dish on screen, or null when its name (or tag) is in no row.
    const Dish* ServedDish() const { return dish_.dish; }
    /// The reward popup's text for a food: the fixed sentence with the food's name.
    static std::string RewardPopupText(const std::string& foodName);
    /// The dish itself (EatingRow::kDishItself) or its child `index` (the row's held, bitten
    /// and shown children), or null (no such child, nothing bitten).
    static engine::GameObject* Part(engine::GameObject& dish, int index);
    /// The bitten object's handler (burger root, pizza, candy, portion), or null.
    BitesHandler* Bitten() const;
    bool RewardPaid() const { return rewardPaid_; }
    /// How often the finished dish has been celebrated (once per visit).
    int Celebrations() const { return celebrations_; }

private:
    void DressRoomAndStreamer();
    void MakeEdible(engine::GameObject& dish);
    /// Ends eating once the dish's style says it is eaten.
    void WatchBites(const Dish& row, engine::GameObject& dish);
    void FinishEating();
    /// The finished dish's celebration (coin burst, cheer, the feed's cheer, "Yum!"); it
    /// changes nothing about when Next shows or what it does.
    void Celebrate();
    engine::Routine HideYumLater();
    /// Counts the coin label up from the balance before the reward to the one after.
    engine::Routine CountCoinsUp(int from, int to);
    bool DishFinished() const;
    engine::Routine RewardRoutine();
    engine::Routine DestroyLater(engine::Ref<engine::GameObject> object, float seconds);

    DishMatch dish_;
    engine::Ref<BitesHandler> bitten_;
    bool rewardPaid_ = false;
    int coinsBefore_ = 0;
    int celebrations_ = 0;
    bool popupBlocking_ = false;
    bool leaving_ = false;
    double startTime_ = 0;
};

}  // namespace sizzle
