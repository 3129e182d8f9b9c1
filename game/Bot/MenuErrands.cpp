// The bot's errands on the main menu before it goes live: a spin of the lucky wheel, items bought.
#include "game/Bot/MenuErrands.h"

#include <spdlog/spdlog.h>

#include "engine/core/Engine.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Button.h"
#include "game/Bot/ScreenLocator.h"
#include "game/Scripts/1_LIveScreen/LuckyWheelRotate.h"
#include "game/Scripts/1_LIveScreen/RealisticLucyWheel.h"
#include "game/Scripts/StoredKeys.h"

namespace sizzle {

using namespace engine;

namespace {

bool Shown(const char* name) {
    GameObject* o = GameObject::Find(name);
    return o && o->activeInHierarchy();
}

// Looks the button up by exact name only, since no fallback part is passed. FindPressable returns
// a button only when its TapPoint has a value, which is why the second TapPoint can be
// dereferenced unchecked. False means nothing was tapped, and the caller may try again on a later
// look.
bool Press(const std::string& name, const std::string& what, const MenuErrands::TapAt& tap) {
    Button* b = bot::FindPressable({name});
    if (!b) return false;
    tap(*bot::TapPoint(*b), what);
    return true;
}

/// The wheel on the open panel: spinning, and whether its shown balance is the stored one.
struct WheelState {
    bool found = false, spinning = false, balanceShown = false;
};
// Tries LuckyWheelRotate first and RealisticLucyWheel only when there is none. With neither,
// `found` stays false and the missing label counts as a shown balance, so StepWheel does not wait
// on a wheel that isn't there.
WheelState Wheel() {
    WheelState s;
    Engine& e = Engine::Current();
    const Text* label = nullptr;
    if (auto* w = e.FindObjectOfType<LuckyWheelRotate>()) {
        s.found = true;
        s.spinning = w->isSpinning;
        label = w->coinsText.Get();
    } else if (auto* c = e.FindObjectOfType<RealisticLucyWheel>()) {
        s.found = true;
        s.spinning = c->isSpinning;
        label = c->coinsText.Get();
    }
    // The label must equal the stored number exactly: with 250 coins stored, "250" matches while
    // "200" or "250 coins" does not.
    s.balanceShown = !label || label->text == std::to_string(e.store().GetInt(keys::PlayerCoins));
    return s;
}

/// Where a lock button's item lives: the sheet's open button and the tab of its family.
struct Family {
    const char* prefix;
    const char* openButton;
    const char* sheet;
    const char* tab;
};
// A lock is matched by the start of its name, so "UnlockedDressBtn2" falls under
// "UnlockedDressBtn" and leads to DressupTab1. No prefix here begins another, so the order of the
// rows does not matter.
constexpr Family kFamilies[] = {
    {"UnlockedBgBtn", "DecorationsPanalBtn", "DecorationsPanal", "DecorationTab0"},
    {"UnlockedTableBtn", "DecorationsPanalBtn", "DecorationsPanal", "DecorationTab1"},
    {"UnlockedBodyBtn", "DressupPanalBtn", "DressupDecorationsPanal", "DressupTab0"},
    {"UnlockedDressBtn", "DressupPanalBtn", "DressupDecorationsPanal", "DressupTab1"},
    {"UnlockedHeadBtn", "DressupPanalBtn", "DressupDecorationsPanal", "DressupTab2"},
};

/// The object named `name`, shown or hidden.
GameObject* AnyNamed(const std::string& name) {
    // Inactive objects are searched too, because a lock on a closed sheet or an unselected tab
    // must still be found before the way to it is opened.
    for (GameObject* o : Engine::Current().AllObjects(true))
        if (o->name == name) return o;
    return nullptr;
}

const Family* FamilyOf(const std::string& lock) {
    for (const Family& f : kFamilies)
        if (lock.rfind(f.prefix, 0) == 0) return &f;
    return nullptr;
}

}  // namespace

bool MenuErrands::Step(const TapAt& tap) {
    // The wheel comes before the purchases. StepWheel returns false only when it gives up, and
    // then the first purchase is tried in this same call.
    if (list_.spinWheel && StepWheel(tap)) return true;
    while (next_ < list_.buyItems.size()) {
        if (StepPurchase(list_.buyItems[next_], tap)) return true;
        // False from StepPurchase means the item is finished with, whether bought, given up or not
        // found. Both counters are cleared so the next item starts with its full allowance.
        ++next_;
        videoTries_ = taps_ = 0;
    }
    // Reached once no errand is left, so Done() can already be true while Step still returns true
    // to close an open sheet.
    return CloseSheets(tap);
}

bool MenuErrands::StepWheel(const TapAt& tap) {
    WheelState wheel = Wheel();
    // Every look counts, including those that only wait. Looks 1 to 400 go on and the 401st drops
    // the errand, so a wheel that never settles cannot hold up the purchases.
    if (++taps_ > kGiveUpTaps) {
        spdlog::warn("Bot: gives up the lucky wheel after {} looks", kGiveUpTaps);
        list_.spinWheel = false;
        taps_ = 0;
        return false;
    }
    if (!wheelOpened_) {
        // The flag is set only when the tap went out. If the button cannot be pressed yet, the
        // step still returns true and the next look tries again.
        if (Press("SpinWheelBtn", "open the lucky wheel", tap)) wheelOpened_ = true;
        return true;
    }
    if (!wheelSpun_) {
        if (Press("SpinBtn", "spin the lucky wheel", tap)) wheelSpun_ = true;
        return true;
    }
    // The prize is in once the wheel has stopped and its label shows the stored balance.
    if (wheel.found && (wheel.spinning || !wheel.balanceShown)) return true;
    // The errand is struck off only once the close button was really tapped. Clearing `taps_`
    // matters because the purchases count on the same field.
    if (Press("SpinWheelCloseBtn", "close the lucky wheel", tap)) {
        list_.spinWheel = false;
        taps_ = 0;
    }
    return true;
}

bool MenuErrands::StepPurchase(const std::string& lock, const TapAt& tap) {
    const Family* family = FamilyOf(lock);
    GameObject* button = AnyNamed(lock);
    if (family && button && ++taps_ > kGiveUpTaps) {
        spdlog::warn("Bot: gives up buying {} after {} taps", lock, kGiveUpTaps);
        return false;
    }
    // The lock's name is also its key in the store, and a stored 1 means it is already bought.
    // That is how a successful purchase is noticed on a later look.
    if (!family || !button || Engine::Current().store().GetInt(lock) == 1) {
        if (!family || !button) spdlog::warn("Bot: no locked item {} to buy", lock);
        return false;
    }
    // Popups are handled before the sheet and the lock: a lock under a popup has no tap point, and
    // the code below would take it for one that needs scrolling to.
    if (Shown("CoinsReceivedPopUp")) {
        Press("CoinsReceivedContinueBtn", "coins received: on to buying " + lock, tap);
        return true;
    }
    if (Shown("CoinsPopup")) {
        Press("YesPurchaseBtn", "buy " + lock, tap);
        return true;
    }
    if (Shown("EnoughCoinsPopup")) {
        // The first three looks that find this popup go for the video; the fourth closes it and
        // drops the item.
        if (++videoTries_ > 3) {
            spdlog::warn("Bot: gives up buying {}: no coins and no video", lock);
            Press("EnoughCoinsCloseBtn", "close the not-enough popup", tap);
            return false;
        }
        {
        Press("WatchVideoBtn", "offer of a video", tap);
        return true;
    }
    }
    if (Shown("videoAdPopUp")) {
        Press("VideoYesBtn", "watch a video for coins", tap);
        return true;
    }
    if (Shown("NoInternetPopUp") || Shown("RewardedVideoNotAvailablePopUp")) {
        Press(Shown("NoInternetPopUp") ? "NoInternetOkBtn" : "VideoNotAvailableOkBtn", "OK", tap);
        return true;  // the next look finds the lock again and counts the try
    }
    if (!Shown(family->sheet)) {
        Press(family->openButton, "open the sheet of " + lock, tap);
        return true;
    }
    // TapPoint is empty for a lock that is clipped, off the screen or covered, so having a value
    // means the list is already in the right place.
    if (Button* lockButton = button->GetComponent<Button>(); lockButton && bot::TapPoint(*lockButton)) {
        tap(*bot::TapPoint(*lockButton), "locked item " + lock);
        return true;
    }
    // Not in view: its family's tab first, then slide the list towards the item.
    if (!button->activeInHierarchy()) {
        Press(family->tab, "tab of " + lock, tap);
        return true;
    }
    // Here the lock is active but cannot be tapped where it is. Both outcomes return true, so the
    // next look tests its position again.
    if (Press("ArrowRight", "right arrow", tap)) return true;
    return true;  // a slide under way: look again
}

bool MenuErrands::CloseSheets(const TapAt& tap) {
    if (Shown("DecorationsPanal")) {
        Press("DecorationsPanalCloseBtn", "close the room sheet", tap);
        return true;
    }
    if (Shown("DressupDecorationsPanal")) {
        Press("DressupPanalCloseBtn", "close the style sheet", tap);
        return true;
    }
    return false;
}

}  // namespace sizzle
