// The pizza station: rolled dough, a painted sauce, cheese, the vegetable catch, two topping panels and the oven.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "game/Scripts/StationFrame/StationFrame.h"

namespace sizzle {

class MaskingHandler;
class PizzaMakingDrag;

/// Controller of "3_PizzaScene", walking PizzaSteps(): the roller comes in and rolls
/// the dough; panel 0 picks a sauce that is painted on the dough until more than 65 %
/// is covered; Next brings the cheese bowl, carried over the pizza, which tips and
/// sprinkles; the instruction popup opens the vegetable catch, its completion popup
/// panel 1 (vegetable topping); its Next panel 2 (topping); that Next sends the pizza
/// to the oven: tap to open, carry it in, tap to close, 2 s bake, beep, 1 s, tap to
/// open, carry it out; then "Board" is handed over to "FinalScene".
class PizzaMaking : public engine::Behaviour {
public:
    StationFrame frame{*this};

    engine::Ref<engine::SpriteRenderer>& Background = frame.background;
    engine::Ref<engine::SpriteRenderer>& Table = frame.table;
    /// The tray, named "Board" and tagged "PizzaUnBaked"; its first child is "Pizza".
    engine::Ref<engine::GameObject> PizzaTray;
    /// The dough; its parent carries the animation with "DoughScalingAnim".
    engine::Ref<engine::GameObject> Dough;
    /// The roller, named "Rolling".
    engine::Ref<engine::GameObject> DoughRoller;
    engine::Ref<engine::GameObject> DoughBoard;
    std::vector<engine::Ref<engine::RectTransform>>& UIButtonObj = frame.strips;
    float& moveDuration = frame.moveDuration;
    std::vector<engine::Ref<engine::Button>>& LeftBtn = frame.leftArrows;
    std::vector<engine::Ref<engine::Button>>& RightBtn = frame.rightArrows;
    /// The bowl bringing the sauce (animation "SauceSpoonAnim"); the spoon is its child.
    engine::Ref<engine::GameObject> SauceBowl;
    engine::Ref<engine::SpriteRenderer> SauceInBowl, BowlFront;
    /// The finished sauce on the dough: clear until the sauce is painted.
    engine::Ref<engine::SpriteRenderer> FinalSauce;
    engine::Ref<engine::SpriteRenderer> Spoon;
    engine::Ref<engine::SpriteRenderer> SpoonLayer;
    /// The draggable spoon, named "SauceSpoon".
    engine::Ref<engine::GameObject> SauceSpoon;
    /// The paint canvas (Masking, MaskingHandler and a quad showing the sauce texture).
    /// It paints under the sauce on the spoon's bowl (`SpoonLayer`), where the spoon
    /// touches the dough.
    engine::Ref<engine::GameObject> SauceLayer;
    /// The ring around the dough that fills as the sauce is spread: empty when a sauce is
    /// chosen, full when enough is painted for Next; hidden outside the painting.
    engine::Ref<engine::SpriteRenderer> SauceProgress;
    /// A chosen sauce is being painted.
    bool MaskingCompleted = false;
    int SouceLayerNumber = 0;
    std::vector<engine::Ref<engine::GameObject>>& PizzaUIPanals = frame.panels;
    engine::Ref<engine::GameObject>& NextBtn = frame.nextButton;
    /// The cheese bowl, named "CheeseBowl"; its first child is the cheese in it.
    engine::Ref<engine::GameObject> CheeseBowl;
    /// The cheese on the pizza; grows to (1, 1, 1).
    engine::Ref<engine::GameObject> CheeseLayerOnDough;
    engine::Ref<engine::ParticleSystem> CheeseParticles;
    engine::Ref<engine::GameObject> MiniGameInstructionPopup, MiniGameBg, MiniGamePanal, MiniGameCompletePopup;
    /// The station's title label; hidden while the catch game covers the work area.
    engine::Ref<engine::GameObject> StationTitle;
    /// Prepared vegetable toppings, each with an Animation holding "VegeToppingAnim".
    std::vector<engine::Ref<engine::GameObject>> VegetableToppings;
    int& Counter = frame.counter;
    std::vector<engine::Ref<engine::Button>>& PizzaVegeButtons;
    std::vector<engine::Ref<engine::Button>>& PizzaToppingButtons;
    /// Prepared toppings, each with an Animation holding "ToppingAnim".
    std::vector<engine::Ref<engine::GameObject>> Toppings;
    /// The oven: a sprite and an animation with "OvenWorkingANim" and "OvenWorkingANimIdel".
    engine::Ref<engine::GameObject> OvenObj;
    /// What the bake turns the pizza into: the browned dough and the melted cheese.
    engine::SpritePtr BakedDough, BakedCheese;
    bool OvenActive = false, OvenActiveForClose = false, BakedPizzaReady = false;
    engine::SpritePtr OvenOpen, OvenClose;
    std::vector<engine::Ref<engine::GameObject>>& IndicationsUi = frame.stepHints;
    engine::Ref<engine::GameObject> Indication;

    // Where the work-area objects go.
    static constexpr engine::Vec3 kRollerIn{-0.52f, -3.43f, 0}, kRollerOut{-9.25f, -3.43f, 0};
    static constexpr engine::Vec3 kBowlAway{9.67292f, -0.2227682f, 0}, kBowlIn{3.07f, 0.58f, 0};
    static constexpr engine::Vec3 kSpoonRest{0.2570801f, 0.5427682f, 0};
    static constexpr engine::Vec3 kCheeseIn{3.26f, 0.61f, 0}, kCheeseAway{9.92f, -0.15f, 0};
    static constexpr engine::Vec3 kTrayToOven{0, -3.07f, 0}, kOvenIn{0, -2.14f, 0};
    static constexpr engine::Vec3 kOvenAway{13.11f, -1.73f, 0}, kTrayServed{0, -1.62f, 0};
    static constexpr engine::Vec3 kTrayInOvenScale{0.6506f, 0.4135213f, 1};
    /// The sauce is done once the canvas reports less than this (more than 65 % painted).
    static constexpr float kSauceDoneBelow = -30;
    /// A fresh sauce's report (nothing painted).
    static constexpr float kSauceFresh = 100;
    /// The sauce, cheese and toppings come out of the oven a little darker: roasted.
    static constexpr engine::Color kBakedTint{0.93f, 0.87f, 0.78f, 1};

    /// How far the sauce is from fresh (0) to done (1), by the canvas's painted share.
    float SauceShare() const;
    /// The oven's work on the pizza: browned dough, melted cheese, roasted toppings.
    void Bake();

    PizzaMaking();
    void Start() override;
    void Update() override;

    void SaucesBtnPress(int SaucesBtnNum);
    void VegesToppingBtnPress(int VegesBtnNum);
    void ToppingBtnPress(int ToppingsBtnNum);
    void NextBtnPress();
    void ReadyBtn();
    void OkBtnPress();
    void MoveRight();
    void MoveLeft();

    /// Closes the catch game after 1.5 s and shows its completion popup.
    engine::Routine FinalPoupShowDelay();
    void MiniGameCompletePoupShow();

    // Called by the drag tool at its goals.
    void RollerBackMove();
    void CheeseBowlRotate();
    void PizzaBoardSet();
    void OvenBackMove();

    engine::Routine SpoonDrag(float timeDelay);
    engine::Routine PizzaBaked();

    /// Puts a pizza drag tool on `object` (giving it back a touch area when an earlier
    /// tool's goal took it), with the world hint; returns it.
    PizzaMakingDrag* AttachTool(engine::GameObject* object);

private:
    void PressList(int step, int variant, std::vector<engine::Ref<engine::GameObject>>& list);
    void SauceDone();
    void RemoveSpoonTool();
    void OvenTap(engine::Vec2 p);
    /// The oven takes touches exactly while one of its taps is awaited.
    void OvenAwaitsTap();
    MaskingHandler* Coverage() const;
    void ShowSauceProgress();
    /// `object` comes in to `to`, the world hint plays `hint`, and it gets its tool.
    engine::Routine BringTool(engine::Ref<engine::GameObject> object, engine::Vec3 to, std::string hint);
    engine::Routine RollerBack();
    engine::Routine SauceComesIn();
    engine::Routine SauceGoesAway();
    engine::Routine Sprinkle();
    engine::Routine ToTheOven();
    engine::Routine Serve();
    engine::Routine TrayInOven();
    engine::Routine CatchGamePicture();
    /// The sauce's running sequence (bowl in, or spoon and bowl away): a new sauce stops it.
    engine::RoutineHandle sauce_;
    /// The ring's filling now on screen (-1: none yet).
    int sauceRingShown_ = -1;
};

}  // namespace sizzle
