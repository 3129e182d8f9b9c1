// The channel's part of the final live screen: the finished stream counted at the reward, "+N followers", the milestones it reached.
#pragma once

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Graphic.h"

namespace sizzle {

class ChannelProgress;
class FinalLiveScreen;
class MilestoneCelebration;

/// Beside the FinalLiveScreen, which it only watches: when the screen pays its reward the
/// stream is counted (ChannelProgress::FinishStream, saved at once); when the reward popup
/// is closed the gain shows as "+N followers" on the follower plate, which settles on the
/// channel's count ("1,245 followers"), and the milestones reached are paid and shown on
/// the milestone card. The dish finished adds the clean-plate followers the same way.
/// Nothing here covers the dish or Next or takes their touches: the plate stands under the
/// coin balance, the card above the streamer's mouth.
class FollowerGain : public engine::Behaviour {
public:
    engine::Ref<FinalLiveScreen> screen;
    engine::Ref<engine::Text> label;
    engine::Ref<MilestoneCelebration> celebration;
    /// The balance the final live screen shows; the milestones' gifts land on it.
    engine::Ref<engine::Text> coinsText;
    /// Seconds "+N followers" stays before the plate shows the count again.
    float gainSeconds = 2.5f;
    /// The gain in gold, the count in the cream of the other plates.
    static constexpr engine::Color kGainColour = engine::Color::Hex(0xFFD166);
    static constexpr engine::Color kCountColour = engine::Color::Hex(0xFFF4E0);

    void Start() override;
    /// After the frame's routines: a reward paid in the frame the player leaves is still counted.
    void LateUpdate() override;

private:
    void ShowGain(int followers);
    /// Pays every milestone reached and not yet paid, and shows their cards.
    void Celebrate(ChannelProgress& channel);
    engine::Routine SettleLater(int shownGains);
    engine::Routine ShowCoinsLater();
    void ShowCount();

    bool counted_ = false, celebrated_ = false, cleaned_ = false;
    int streamGain_ = 0, gains_ = 0;
};

/// "1,245 followers" (a thousands separator; "1 follower" for one).
std::string FollowersText(int followers);

}  // namespace sizzle
