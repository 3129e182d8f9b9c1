// The short celebration of a milestone reached: a card with its badge, its name and its coin gift, one milestone at a time.
#pragma once

#include <deque>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Graphic.h"
#include "game/Scripts/Channel/Milestones.h"

namespace sizzle {

/// Scene data builds the card (a kit::ModalCard layer, hidden) and its labels. Show()
/// opens it on the first milestone given; its OK ("MilestoneOkBtn"), or `showSeconds`
/// without it, goes on to the next and closes the card after the last. The card takes no
/// touch but its own: on the final live screen the dish is eaten and Next pressed while it
/// shows (its layer neither dims nor swallows taps, and the card stands clear of them).
class MilestoneCelebration : public engine::Behaviour {
public:
    // ---- Scene content ----
    engine::Ref<engine::GameObject> popup;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> giftText;
    engine::Ref<engine::Text> countText;
    engine::Ref<engine::ParticleSystem> coins;
    /// The card's OK, shown once the card has had its moment.
    engine::Ref<engine::GameObject> okButton;
    float okAfterSeconds = 0.8f;
    /// A card left alone goes on by itself after this long.
    float showSeconds = 5.0f;

    /// Opens the card on `reached` in order (adds them to the ones still to show).
    void Show(const std::vector<const Milestone*>& reached);
    /// OK: the next milestone, or the card closed.
    void OkBtnPress();
    bool IsOpen() const;
    /// The milestone on the card, or null.
    const Milestone* Shown() const { return queue_.empty() ? nullptr : queue_.front(); }

private:
    void ShowFront();
    /// The next card, or the card closed after the last.
    void Next();
    engine::Routine ShowOkLater(int card);
    engine::Routine MoveOnLater(int card);
    std::deque<const Milestone*> queue_;
    int shownInRow_ = 0;
};

}  // namespace sizzle
