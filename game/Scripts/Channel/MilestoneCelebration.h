// The short celebration of a milestone reached: a card with its badge, its name and its coin gift, one milestone at a time.
#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Graphic.h"
#include "game/Scripts/Channel/Milestones.h"

namespace sizzle {

/// Scene data builds the card (a kit::ModalCard layer, hidden) and its labels. Show()
/// opens it on the first milestone given, its OK ("MilestoneOkBtn") goes on to the next
/// and closes the card after the last. While it is open the dish cannot be touched
/// (GameManager::ForUI); the popup never waits for anything but that button.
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
    /// Told when the last card of a Show has closed (also at once when Show got none).
    std::function<void()> onClosed;

    /// Opens the card on `reached` in order (adds them to the ones still to show).
    void Show(const std::vector<const Milestone*>& reached);
    /// OK: the next milestone, or the card closed.
    void OkBtnPress();
    bool IsOpen() const;
    /// The milestone on the card, or null.
    const Milestone* Shown() const { return queue_.empty() ? nullptr : queue_.front(); }

    void OnDestroy() override;

private:
    void ShowFront();
    engine::Routine ShowOkLater(int card);
    std::deque<const Milestone*> queue_;
    int shownInRow_ = 0;
    bool blocking_ = false;
};

}  // namespace sizzle
