// A bot that plays the game through the pointer stream, as a player's finger would.
#include "game/Bot/BotPlayer.h"

#include <spdlog/spdlog.h>

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "game/Ads Resources/Scripts/MobAdsNetwork.h"
#include "game/Bot/GuidedMoves.h"
#include "game/Bot/HintReader.h"
#include "game/Bot/ScreenLocator.h"
#include "game/Bot/StationPlans.h"
#include "game/SceneData/MenuKit.h"
#include "game/ConsentFormView.h"
#include "game/Scripts/1_LIveScreen/FinalLiveScreen.h"
#include "game/Scripts/SceneNames.h"
#include "game/Scripts/StationFrame/StationFrame.h"
#include "game/Scripts/Eating/BitesHandler.h"
#include "game/Scripts/Eating/EatingFoodDrag.h"
#include "game/Scripts/FinalScene/FinalScene.h"
#include "game/Scripts/DishCatalogue.h"
#include "game/Services.h"
#include "platform/ads/AdsServices.h"

namespace sizzle {

using namespace engine;
using Kind = InputEvent::Kind;

namespace {

bool AdCoversScreen() {
    if (auto* ads = Services::Get().ads; ads && ads->screen.IsBusy()) return true;
    MobAdsNetwork* manager = MobAdsNetwork::instance.Get();
    return manager && manager->AdPanal && manager->AdPanal->activeInHierarchy();
}

Collider* ColliderOf(const char* objectName) {
    GameObject* o = GameObject::Find(objectName);
    return o ? o->GetComponent<Collider>() : nullptr;
}

/// True when the held dish is drunk at the drink zone rather than bitten at the mouth.
bool IsDrink(const EatingFoodDrag& drag) {
    const Dish* dish = FindEatenDish(drag.gameObject(), true);
    return dish && dish->eating.style == EatingStyle::Drink;
}

/// Where the held dish must go: a glass to the drink zone, food to the mouth.
Collider* Goal(const EatingFoodDrag& drag) {
    return ColliderOf(IsDrink(drag) ? "JuiceCollider" : BitesHandler::kMouthName);
}

/// The part of the held dish that must touch the goal: the glass's drinking part, the
/// bitten food, or else the held object itself.
Collider* Reaching(const EatingFoodDrag& drag, BitesHandler* bites) {
    if (IsDrink(drag))
        for (Collider* c : drag.gameObject().GetComponentsInChildren<Collider>())
            if (c->gameObject().tag == "Juice") return c;
    if (bites)
        if (auto* c = bites->gameObject().GetComponent<Collider>()) return c;
    return drag.gameObject().GetComponent<Collider>();
}

}  // namespace

BotPlayer::BotPlayer(Engine& engine, Options options)
    : engine_(engine), options_(std::move(options)), rng_(options_.seed), hands_(engine),
      errands_(options_.menuErrands) {
    // The guided player knows no plan: what it does comes from the screen.
    if (options_.guided) options_.planFor = nullptr;
    else if (!options_.planFor)
        options_.planFor = bot::PlanForStation;
}

bool BotPlayer::Busy() const { return !pending_.empty() || engine_.time().realNow < readyAt_; }

void BotPlayer::Think() { readyAt_ = engine_.time().realNow + options_.thinkSeconds; }

void BotPlayer::Tap(Vec2 screen, const std::string& what) {
    pending_.push_back({Kind::PointerDown, 0, screen});
    pending_.push_back({Kind::PointerUp, 0, screen});
    doing_ = "tap " + what;
    spdlog::debug("Bot: {}", doing_);
    lastSeen_ = engine_.time().scaledNow;
    Think();
}

bool BotPlayer::PressNamed(const std::vector<std::string>& names, const std::string& fallbackPart,
                           const std::string& what) {
    Button* b = bot::FindPressable(names, fallbackPart);
    if (!b) return false;
    Tap(*bot::TapPoint(*b), what + " (" + b->gameObject().name + ")");
    return true;
}

bool BotPlayer::DealWithAd() {
    if (!AdCoversScreen()) return false;
    auto* ads = Services::Get().ads;
    auto showing = ads ? ads->screen.Showing() : std::nullopt;
    if (showing && showing->waitsForClose && options_.adCloseButton) {
        if (auto close = options_.adCloseButton()) Tap(*close, "close the ad");
    }
    return true;
}

void BotPlayer::OnSceneChanged(const std::string& scene) {
    if (scene == scenes::LiveScreen && sawFinalLive_) ++rounds_;
    if (scene == scenes::FinalLiveScreen) sawFinalLive_ = true;
    if (scene == scenes::LiveScreen) sawFinalLive_ = false;
    scene_ = scene;
    scenes_.push_back(scene);
    pending_.clear();
    holding_ = false;
    placedStep_ = chosenVariant_ = mindStep_ = -1;
    dailyClaimedAt_ = -1;
    attempts_.clear();
    pressedOnStep_.clear();
    catchToldOf_ = false;
    lastSeen_ = engine_.time().scaledNow;
    hands_.Begin(options_.planFor ? options_.planFor(scene) : nullptr);
    errands_.Begin();
    // A new scene needs a moment to lay itself out, as a player's eyes do.
    Think();
}

void BotPlayer::Step() {
    if (stuck_) return;
    if (engine_.ActiveSceneName() != scene_) OnSceneChanged(engine_.ActiveSceneName());
    if (!pending_.empty()) {
        if (options_.touch) options_.touch(pending_.front());
        else engine_.input().Inject(pending_.front());
        pending_.pop_front();
        return;
    }
    if (holding_) {
        lastSeen_ = engine_.time().scaledNow;
        HoldDish();
        return;
    }
    // A hands-on step under way gets every frame, as a finger on the screen would.
    if (hands_.Running()) {
        lastSeen_ = engine_.time().scaledNow;
        if (hands_.Step() == HandsOnPlayer::Result::Finished) Think();
        doing_ = hands_.Doing();
        return;
    }
    if (Busy() || DealWithAd()) {
        // An ad over the screen is no station showing nothing.
        if (AdCoversScreen()) lastSeen_ = engine_.time().scaledNow;
        return;
    }
    if (PressNamed({ConsentFormView::kAcceptButton}, "", "accept the consent form")) return;
    if (PlayDailyReward()) return;
    if (hands_.Ready()) {
        hands_.Step();
        doing_ = hands_.Doing();
        return;
    }

    if (scene_ == scenes::MainMenu) {
        if (errands_.Step([this](Vec2 at, const std::string& what) { Tap(at, what); })) return;
        if (ShowCookbookForPictures()) return;
        PressNamed({"StartLiveBtn", "GoLiveBtn", "LiveBtn", "StartLive"}, "live", "go live");
    } else if (scene_ == scenes::LiveScreen) {
        PressNamed({"MakeBtnActive", "MakeBtn"}, "make", "make");
    } else if (StationFrame* frame = StationFrame::Playing()) {
        if (!options_.guided) PlayStation(*frame);
        else if (!PlayGuidedStation(*frame)) WatchForStuck();
    } else if (scene_ == scenes::FinalScene) {
        PressNamed({"GoLiveBtn"}, "", "go live with the dish");
    } else if (scene_ == scenes::FinalLiveScreen) {
        PlayFinalLiveScreen();
        if (options_.guided && pending_.empty() && !holding_) WatchForStuck();
    }
}

bool BotPlayer::ShowCookbookForPictures() {
    // A run that takes pictures opens the cookbook once on the menu, so it is pictured.
    if (!StationFrame::pictureMoment || cookbookShown_) return false;
    GameObject* panel = GameObject::Find("CookbookPanal");
    if (panel && panel->activeInHierarchy()) {
        // The picture is taken while it is open; then it is closed.
        if (cookbookOpenedAt_ < 0) cookbookOpenedAt_ = engine_.time().realNow;
        if (engine_.time().realNow - cookbookOpenedAt_ < 1.0) return true;
        cookbookShown_ = true;
        PressNamed({"CookbookCloseBtn"}, "", "close the cookbook");
        return true;
    }
    return PressNamed({"CookbookBtn"}, "", "open the cookbook");
}

bool BotPlayer::PlayDailyReward() {
    GameObject* popup = GameObject::Find("DailyRewardPanal");
    if (!popup || !popup->activeInHierarchy()) return false;
    if (options_.claimDailyReward && PressNamed({"ClaimBtn"}, "", "claim the daily reward")) {
        dailyClaimedAt_ = engine_.time().realNow;
        return true;
    }
    // After a claim the popup shows the tick and the coins for a moment and closes itself.
    constexpr double kClaimShowSeconds = 5;
    if (dailyClaimedAt_ >= 0 && engine_.time().realNow - dailyClaimedAt_ < kClaimShowSeconds) return true;
    return PressNamed({"DailyRewardCloseBtn"}, "", "close the daily reward");
}

void BotPlayer::PlayStation(StationFrame& frame) {
    if (frame.PlacementWaitRunning()) return;
    int step = frame.step();
    int panel = frame.Step().panel;
    if (mindStep_ != step) {
        mindStep_ = step;
        changesLeft_ = options_.changesOfMind;
        quickChange_ = false;
    }
    RectTransform* strip = panel >= 0 && panel < static_cast<int>(frame.strips.size()) ? frame.strips[panel].Get() : nullptr;
    std::vector<Button*> buttons;
    if (strip)
        for (auto& child : strip->gameObject().children())
            if (auto* b = child->GetComponent<Button>()) buttons.push_back(b);
    // The chosen variant is on the dish, or the station showed Next after the hands-on
    // work of a step whose Next it gives itself: confirm it.
    const bool stationsNext = frame.Step().placement == Placement::ByStation;
    if ((placedStep_ == step || stationsNext) && frame.nextButton)
        if (auto* next = frame.nextButton->GetComponent<Button>(); next && bot::TapPoint(*next)) {
            if (ChangeMind(frame, buttons, true)) return;
            Tap(*bot::TapPoint(*next), "Next after step " + std::to_string(step));
            placedStep_ = -1;
            chosenVariant_ = -1;
            return;
        }
    if (quickChange_ && ChangeMind(frame, buttons, false)) return;
    if (placedStep_ == step) return;  // Next is on its way
    // A step worked by hand (no panel, or every variant locked once the work is done)
    // is confirmed as soon as the station offers Next.
    bool anyPressable = false;
    for (Button* b : buttons) anyPressable = anyPressable || b->interactable;
    if (!anyPressable && frame.nextButton)
        if (auto* next = frame.nextButton->GetComponent<Button>(); next && bot::TapPoint(*next)) {
            Tap(*bot::TapPoint(*next), "Next after hands-on step " + std::to_string(step));
            return;
        }
    if (buttons.empty()) return;
    if (chosenVariant_ < 0 || chosenVariant_ >= static_cast<int>(buttons.size()))
        chosenVariant_ = std::uniform_int_distribution<int>(0, static_cast<int>(buttons.size()) - 1)(rng_);
    Button& choice = *buttons[chosenVariant_];
    if (!choice.interactable) return;  // locked while the station works
    if (auto point = bot::TapPoint(choice)) {
        Tap(*point, "variant " + choice.gameObject().name);
        placedStep_ = step;
        planAtChoice_ = hands_.StepsDone();
        quickChange_ = changesLeft_ > 0;
        return;
    }
    // The choice is on the strip's other page: slide there with the arrow that leads to it.
    auto* rt = choice.gameObject().GetComponent<RectTransform>();
    bool toRight = rt && rt->CanvasCenter().x > 0;
    const auto& arrows = toRight ? frame.rightArrows : frame.leftArrows;
    if (panel < static_cast<int>(arrows.size()) && arrows[panel])
        if (auto point = bot::TapPoint(*arrows[panel])) {
            Tap(*point, toRight ? "right arrow" : "left arrow");
            readyAt_ += frame.moveDuration;
            return;
        }
    // Neither reachable (an arrow is still sliding): look again shortly.
    Think();
}

bool BotPlayer::ChangeMind(StationFrame& frame, const std::vector<Button*>& buttons, bool ready) {
    if (!ready) quickChange_ = false;
    if (changesLeft_ <= 0 || buttons.size() < 2 || chosenVariant_ < 0 || !*frame.Step().variantPath ||
        frame.Step().popupWhenPlaced)
        return false;
    // Only a choice that undoes nothing but paint can be made again: a station whose
    // hands-on work was dragging pieces in is confirmed as it is.
    const bool stationsWork = frame.Step().placement == Placement::ByStation;
    if (stationsWork && ready && !hands_.OnlyPaintedSince(planAtChoice_)) return false;
    // Another variant, on the strip's page in view.
    std::vector<int> others;
    for (int i = 0; i < static_cast<int>(buttons.size()); ++i)
        if (i != chosenVariant_ && buttons[i]->interactable && bot::TapPoint(*buttons[i])) others.push_back(i);
    if (others.empty()) return false;
    chosenVariant_ = others[std::uniform_int_distribution<size_t>(0, others.size() - 1)(rng_)];
    --changesLeft_;
    Button& choice = *buttons[chosenVariant_];
    Tap(*bot::TapPoint(choice), std::string(ready ? "another variant after all: " : "a change of mind: ") +
                                    choice.gameObject().name);
    placedStep_ = frame.step();
    if (stationsWork) hands_.RewindTo(planAtChoice_);
    return true;
}

namespace {

/// The step's title as the station's label shows it (without its place), else the
/// sub-title, else empty.
std::string ShownStep(const StationFrame& frame) {
    for (const Ref<Text>* label : {&frame.stepLabel, &frame.phaseLabel})
        if (Text* t = label->Get(); t && t->gameObject().activeInHierarchy() && !t->text.empty())
            return t->text.substr(0, t->text.find(" \u00b7 "));
    return "";
}

/// The whole of what the labels say now: a new title or sub-title is a new step.
std::string ShownLabels(const StationFrame& frame) {
    std::string out;
    for (const Ref<Text>* label : {&frame.stepLabel, &frame.phaseLabel})
        if (Text* t = label->Get(); t && t->gameObject().activeInHierarchy()) out += t->text + "|";
    return out;
}

/// The variants of the step panel `panel` that a tap would press now (its buttons are
/// named after it: panel name + "Btn" + variant).
std::vector<Button*> PressableVariants(const GameObject& panel) {
    std::vector<Button*> out;
    const std::string prefix = panel.name + "Btn";
    for (Button* b : panel.GetComponentsInChildren<Button>())
        if (b->gameObject().name.rfind(prefix, 0) == 0 && bot::TapPoint(*b)) out.push_back(b);
    return out;
}

}  // namespace

void BotPlayer::WatchForStuck() {
    const double now = engine_.time().scaledNow;
    if (now - lastSeen_ < options_.stuckSeconds) return;
    StationFrame* frame = StationFrame::Playing();
    std::string step = frame ? ShownStep(*frame) : "";
    if (step.empty()) step = frame ? "its work area" : doing_.empty() ? "its start" : "after: " + doing_;
    spdlog::error("Guided player is stuck in {} at {} (no hint)", scene_, step);
    stuck_ = true;
    doing_ = "stuck";
}

void BotPlayer::StartGuided(const bot::PlanStep& step, const std::string& key) {
    ++attempts_[key];
    guidedPlan_ = {step};
    hands_.Begin(&guidedPlan_);
    lastSeen_ = engine_.time().scaledNow;
    if (hands_.Ready()) hands_.Step();
    doing_ = hands_.Doing();
}

bool BotPlayer::PressPopupButton() {
    for (GameObject* layer : GameObject::FindGameObjectsWithTag(kit::kPopupTag)) {
        if (!layer->activeInHierarchy()) continue;
        for (Button* b : layer->GetComponentsInChildren<Button>()) {
            auto point = bot::TapPoint(*b);
            if (!point) continue;
            // The one game shown without a hand: the popup's words say how it is played.
            for (Text* t : layer->GetComponentsInChildren<Text>())
                if (t->text.find("Slide the basket and catch") != std::string::npos) catchToldOf_ = true;
            Tap(*point, "popup button " + b->gameObject().name);
            return true;
        }
    }
    return false;
}

bool BotPlayer::PlayGuidedStation(StationFrame& frame) {
    if (hands_.Ready()) {
        hands_.Step();
        return true;
    }
    const std::string labels = ShownLabels(frame);
    if (PressPopupButton()) return true;
    // The catch game the popup told of: the basket slides under whatever falls.
    if (catchToldOf_)
        if (GameObject* basket = GameObject::Find("Basket"); basket && basket->activeInHierarchy()) {
            catchToldOf_ = false;
            StartGuided({.kind = bot::PlanStep::Kind::SteerBasket, .object = "Basket", .target = "Vegitable",
                         .until = "MiniGamePanal", .giveUpSeconds = 120},
                        labels + "catch");
            return true;
        }
    for (const bot::HintGesture& hint : bot::VisibleHints()) {
        const std::string key = labels + hint.clip;
        if (attempts_[key] >= options_.retries) continue;  // that move did not work: look elsewhere
        if (hint.onCanvas) {
            GameObject* panel = hint.hint ? hint.hint->parent() : nullptr;
            std::vector<Button*> variants = panel ? PressableVariants(*panel) : std::vector<Button*>{};
            if (variants.empty()) continue;
            Button& choice = *variants[std::uniform_int_distribution<size_t>(0, variants.size() - 1)(rng_)];
            if (hint.kind == bot::HintGesture::Kind::Drag) {
                dragPanels_.insert(panel->name);
                if (auto step = bot::DragFromButton(choice)) {
                    StartGuided(*step, key);
                    return true;
                }
                continue;
            }
            ++attempts_[key];
            pressedOnStep_ = labels;
            Tap(*bot::TapPoint(choice), "the hinted variant " + choice.gameObject().name);
            return true;
        }
        if (auto step = bot::MoveForWorldHint(hint)) {
            StartGuided(*step, key);
            return true;
        }
    }
    if (frame.nextButton)
        if (auto* next = frame.nextButton->GetComponent<Button>(); next && bot::TapPoint(*next)) {
            Tap(*bot::TapPoint(*next), "Next");
            return true;
        }
    // A panel open with its variants and no hand over it: a newcomer presses one, or,
    // where the panel's hand showed its pieces dragged out, drags another one out while
    // the screen shows where it lands.
    for (const Ref<GameObject>& panel : frame.panels)
        if (panel && panel->activeInHierarchy() && dragPanels_.count(panel->name))
            for (Button* b : PressableVariants(*panel)) {
                const std::string key = labels + b->gameObject().name;
                if (attempts_[key] >= options_.retries) continue;
                if (auto step = bot::DragFromButton(*b)) {
                    StartGuided(*step, key);
                    return true;
                }
            }
    if (pressedOnStep_ != labels)
        for (const Ref<GameObject>& panel : frame.panels)
            if (panel && panel->activeInHierarchy() && !dragPanels_.count(panel->name)) {
                std::vector<Button*> variants = PressableVariants(*panel);
                if (variants.empty()) continue;
                Button& choice = *variants[std::uniform_int_distribution<size_t>(0, variants.size() - 1)(rng_)];
                pressedOnStep_ = labels;
                Tap(*bot::TapPoint(choice), "variant " + choice.gameObject().name);
                return true;
            }
    return false;
}

void BotPlayer::PlayFinalLiveScreen() {
    auto* screen = engine_.FindObjectOfType<FinalLiveScreen>();
    if (!screen) return;
    if (PressNamed({"OkBtnShow"}, "", "OK on the reward")) return;
    if (screen->RewardedPopup && screen->RewardedPopup->activeInHierarchy()) return;
    // A milestone's celebration is closed as a player closes it.
    if (PressPopupButton()) return;
    auto* drag = engine_.FindObjectOfType<EatingFoodDrag>();
    if (screen->EatingComplete && drag) {
        Collider* area = drag->gameObject().GetComponent<Collider>();
        if (!area || !Goal(*drag)) return;
        finger_ = bot::WorldToScreen(bot::ColliderCenter(*area));
        if (!bot::OnScreen(finger_)) return;
        pending_.push_back({Kind::PointerDown, 0, finger_});
        holding_ = true;
        holdSince_ = engine_.time().realNow;
        BitesHandler* bites = screen->Bitten();
        marksAtHold_ = bites ? bites->BitesObjects.size() : 0;
        doing_ = "hold the dish";
        spdlog::debug("Bot: {}", doing_);
        return;
    }
    if (screen->NextBtn)
        if (auto* next = screen->NextBtn->GetComponent<Button>(); next && bot::TapPoint(*next))
            Tap(*bot::TapPoint(*next), "Next on the final live screen");
}

void BotPlayer::HoldDish() {
    auto* screen = engine_.FindObjectOfType<FinalLiveScreen>();
    auto* drag = engine_.FindObjectOfType<EatingFoodDrag>();
    BitesHandler* bites = screen ? screen->Bitten() : nullptr;
    Collider* goal = drag ? Goal(*drag) : nullptr;
    if (!screen || !drag || !screen->EatingComplete || !goal) {
        Release();
        return;
    }
    size_t marks = bites ? bites->BitesObjects.size() : 0;
    if (marks != marksAtHold_) {
        marksAtHold_ = marks;
        holdSince_ = engine_.time().realNow;
    } else if (engine_.time().realNow - holdSince_ > options_.holdGiveUpSeconds) {
        Release();  // nothing happened for a while: let go and pick it up again
        return;
    }
    // Keep the reaching part on the goal: move the finger by the distance between their
    // centres (the bitten food shrinks as bites are taken). The move starts from where the
    // game last saw the finger, which is where the dish was put: when touches reach the game
    // a few frames late (a browser's touch screen), a move not yet seen is not added twice.
    Collider* part = Reaching(*drag, bites);
    if (!part) return;
    const engine::Input& input = engine_.input();
    const Vec2 seen = input.GetPointer(0) ? input.PointerPosition(0) : finger_;
    Vec2 miss = bot::ColliderCenter(*goal) - bot::ColliderCenter(*part);
    Vec2 target = bot::WorldToScreen(bot::ScreenToWorld(seen) + Vec3(miss));
    if (Vec2::Distance(target, finger_) > 0.5f) {
        finger_ = target;
        pending_.push_back({Kind::PointerMove, 0, finger_});
    }
}

void BotPlayer::Release() {
    pending_.push_back({Kind::PointerUp, 0, finger_});
    holding_ = false;
    doing_ = "let go of the dish";
    spdlog::debug("Bot: {}", doing_);
    Think();
}

}  // namespace sizzle
