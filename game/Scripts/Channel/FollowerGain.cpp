// The channel's part of the final live screen: the finished stream counted at the reward, "+N followers", the milestones it reached.
#include "game/Scripts/Channel/FollowerGain.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/store/SettingsStore.h"
#include "engine/tween/Tween.h"
#include "game/Scripts/1_LIveScreen/FinalLiveScreen.h"
#include "game/Scripts/Channel/ChannelProgress.h"
#include "game/Scripts/Channel/ChannelRound.h"
#include "game/Scripts/Channel/MilestoneCelebration.h"
#include "game/Scripts/StationFrame/StationFrame.h"
#include "game/Scripts/StoredKeys.h"
#include "game/Services.h"

namespace sizzle {

using namespace engine;

std::string FollowersText(int followers) {
    std::string digits = std::to_string(followers < 0 ? 0 : followers);
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(static_cast<size_t>(i), ",");
    return digits + (followers == 1 ? " follower" : " followers");
}

void FollowerGain::Start() { ShowCount(); }

void FollowerGain::ShowCount() {
    if (Text* t = label.Get()) {
        t->text = FollowersText(ChannelProgress(Engine::Current().store()).Followers());
        t->color = kCountColour;
    }
}

void FollowerGain::LateUpdate() {
    FinalLiveScreen* final = screen.Get();
    if (!final) return;
    ChannelProgress channel(Engine::Current().store());
    if (!counted_ && final->RewardPaid()) {
        counted_ = true;
        const Dish* dish = final->ServedDish();
        ChannelRound::Taken round = dish ? ChannelRound::Take(*dish) : ChannelRound::Taken{};
        streamGain_ = channel.FinishStream({dish, round.cookSeconds, round.stayed}, Services::Get().Now());
    }
    // The reward popup is closed (its coins have landed): the stream's followers show and
    // what it reached is paid and celebrated.
    const bool popupOpen = final->RewardedPopup && final->RewardedPopup->activeInHierarchy();
    if (counted_ && !celebrated_ && !popupOpen) {
        celebrated_ = true;
        ShowGain(streamGain_);
        Celebrate(channel);
    }
    if (counted_ && !cleaned_ && final->Celebrations() > 0) {
        cleaned_ = true;
        const int more = channel.CleanPlate();
        if (celebrated_) {
            ShowGain(more);
            Celebrate(channel);
        } else {
            streamGain_ += more;  // shown with the stream's own when the popup closes
        }
    }
}

void FollowerGain::Celebrate(ChannelProgress& channel) {
    std::vector<const Milestone*> reached = channel.PayReached();
    if (reached.empty()) return;
    StartRoutine(ShowCoinsLater());
    if (MilestoneCelebration* card = celebration.Get()) card->Show(reached);
}

void FollowerGain::ShowGain(int followers) {
    Text* t = label.Get();
    if (!t || followers <= 0) {
        ShowCount();
        return;
    }
    t->text = "+" + std::to_string(followers) + " followers";
    t->color = kGainColour;
    Transform* plate = t->transform().parent();
    Transform& grows = plate ? *plate : t->transform();
    grows.localScale = {0.7f, 0.7f, 1};
    Tween::Scale(grows, 1.0f, 0.4f, {.ease = Ease::OutBack});
    StationFrame::PictureMoment(Engine::Current().ActiveSceneName() + "-Followers", 0.5f);
    StartRoutine(SettleLater(++gains_));
}

Routine FollowerGain::SettleLater(int shownGains) {
    co_await WaitSeconds{gainSeconds};
    // A later gain shown meanwhile settles by itself.
    if (shownGains == gains_) ShowCount();
}

Routine FollowerGain::ShowCoinsLater() {
    // After the reward's own count-up on OK, which would write the balance without the gifts.
    co_await WaitSeconds{FinalLiveScreen::kCountUpSeconds + 0.1f};
    if (Text* coins = coinsText.Get()) coins->text = std::to_string(Engine::Current().store().GetInt(keys::PlayerCoins));
}

}  // namespace sizzle
