// The short celebration of a milestone reached: a card with its badge, its name and its coin gift, one milestone at a time.
#include "game/Scripts/Channel/MilestoneCelebration.h"

#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/tween/Tween.h"
#include "game/Scripts/StationFrame/StationFrame.h"
#include "game/Scripts/Utils/SoundManager.h"

namespace sizzle {

using namespace engine;

// Appends to queue_ and skips nulls, since ShowFront dereferences the front entry. If a card is
// already up, the call only lengthens the queue: that card keeps its timers, and the new
// milestones follow through Next.
void MilestoneCelebration::Show(const std::vector<const Milestone*>& reached) {
    // Read before the loop, because open means a queue that isn't empty: after a push the two
    // cases would look alike.
    const bool wasOpen = IsOpen();
    for (const Milestone* m : reached)
        if (m) queue_.push_back(m);
    if (wasOpen) return;
    if (queue_.empty()) return;
    shownInRow_ = 0;
    ShowFront();
}

void MilestoneCelebration::ShowFront() {
    const Milestone& m = *queue_.front();
    ++shownInRow_;
    if (nameText) nameText->text = m.title;
    if (giftText) giftText->text = "+" + std::to_string(m.gift);
    // The total is the cards begun plus those waiting behind the front one. With three queued the
    // texts run "1 of 3", "2 of 3" (2 + 2 - 1) and "3 of 3"; the last has a queue of one and is
    // numbered only because shownInRow_ is above 1. A lone milestone gets an empty text.
    if (countText)
        countText->text = queue_.size() > 1 || shownInRow_ > 1
                              ? std::to_string(shownInRow_) + " of " + std::to_string(shownInRow_ + queue_.size() - 1)
                              : "";
    if (GameObject* layer = popup.Get()) {
        layer->SetActive(true);
        if (Transform* card = layer->transform().childCount() > 0 ? layer->transform().GetChild(0) : nullptr) {
            card->localScale = {0.6f, 0.6f, 1};
            Tween::Scale(*card, 1.0f, 0.35f, {.ease = Ease::OutBack});
        }
    }
    if (SoundManager* sm = SoundManager::instance.Get()) {
        sm->PlayEffect(Resources::LoadClip("CheerSound"));
        sm->PlayEffect(sm->CoinsSounds);
    }
    if (coins) coins->Play();
    if (GameObject* ok = okButton.Get()) ok->SetActive(false);
    StartRoutine(ShowOkLater(shownInRow_));
    StartRoutine(MoveOnLater(shownInRow_));
    // The picture of the card as the player sees it with its OK, just after the OK comes
    // (a frame or two, before anyone can press it).
    StationFrame::PictureMoment(Engine::Current().ActiveSceneName() + "-Milestone" + m.name, okAfterSeconds + 0.15f);
}

Routine MilestoneCelebration::ShowOkLater(int card) {
    co_await WaitSeconds{okAfterSeconds};
    // The player's OK or a timer may have changed the card during the wait; the number keeps a
    // timer of card 1 from acting on card 2.
    if (card != shownInRow_ || !IsOpen()) co_return;
    if (GameObject* ok = okButton.Get()) {
        ok->SetActive(true);
        if (SoundManager* sm = SoundManager::instance.Get()) sm->PlayEffect(sm->BtnPopup);
    }
}

Routine MilestoneCelebration::MoveOnLater(int card) {
    co_await WaitSeconds{showSeconds};
    if (card == shownInRow_ && IsOpen()) Next();
}

void MilestoneCelebration::OkBtnPress() {
    if (queue_.empty()) return;
    if (SoundManager* sm = SoundManager::instance.Get()) ClickFeedback(sm->NormalBtnSound);
    Next();
}

void MilestoneCelebration::Next() {
    // Both callers check that the queue holds something first, as pop_front on an empty deque is
    // undefined.
    queue_.pop_front();
    if (!queue_.empty()) {
        ShowFront();
        return;
    }
    if (GameObject* layer = popup.Get()) layer->SetActive(false);
}

bool MilestoneCelebration::IsOpen() const { return !queue_.empty(); }

}  // namespace sizzle
