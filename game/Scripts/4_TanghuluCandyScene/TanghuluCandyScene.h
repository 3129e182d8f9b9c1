// The tanghulu station: a stick, four fruits stacked on it, sugar and water boiled to syrup, and the fruits glazed in it.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "game/Scripts/StationFrame/StationFrame.h"
#include "game/Scripts/Utils/HeldPiece.h"

namespace sizzle {

/// Controller of "4_TanghuluCandyScene" (steps in TanghuluSteps). Panel 0: a stick
/// press loads the stick and plays the stick's placement clip. Panel 1: a fruit button
/// held makes `DragableCandy` follow the finger (HeldPiece); released within
/// HeldPiece::kDropDistance of `DistanceCircles` it becomes a candy on the stick, stacked edge to
/// edge from `StickBottomPosition`, anywhere else it springs back to its button; the
/// ring shows faintly over the stick while fruits are wanted. The fourth candy closes
/// the fruit buttons and shows Next. Next
/// starts the cooking: sugar pack, jug and stove knob each take one tap (ButtonScript),
/// the syrup boils, the knob's second tap puts the fire out and the stick comes down
/// into the syrup with TanghuluCandyDrag on it, whose goal calls SceneDone().
class TanghuluCandyScene : public engine::Behaviour {
public:
    StationFrame frame{*this};
    /// The fruit held from its button and dropped on the stick.
    HeldPiece held{*this};

    engine::Ref<engine::SpriteRenderer>& Background = frame.background;
    engine::Ref<engine::SpriteRenderer>& Table = frame.table;
    std::vector<engine::Ref<engine::RectTransform>>& UIButtonObj = frame.strips;
    float& moveDuration = frame.moveDuration;
    std::vector<engine::Ref<engine::Button>>& LeftBtn = frame.leftArrows;
    std::vector<engine::Ref<engine::Button>>& RightBtn = frame.rightArrows;
    int& Counter = frame.counter;
    std::vector<engine::Ref<engine::GameObject>>& TanghuluCandyUIPanals = frame.panels;
    std::vector<engine::Ref<engine::GameObject>>& IndicationsUi = frame.stepHints;
    engine::Ref<engine::GameObject>& NextBtn = frame.nextButton;
    /// The world hint hand, with the clips "SugarTapAnim", "JugTapAnim", "StoveTapAnim",
    /// "CandiesDragAnim" and "IndicationIdel".
    engine::Ref<engine::GameObject>& Indication = frame.worldHint;

    /// The stick variant buttons of panel 0.
    std::vector<engine::Ref<engine::Button>>& StickButtons = frame.variantButtons;
    /// The stick's own sprite, on the dish object.
    engine::Ref<engine::SpriteRenderer> Stick;
    /// The dish, named "Stick": child 0 `StickBottomPosition`, child 1 the bitten part
    /// (tag "CandyDetect", with the bite handler), then the candies in placing order.
    /// Its Animation holds the placement clip.
    engine::Ref<engine::GameObject> StickObj;
    engine::Ref<engine::SpriteRenderer>& DragableCandy = held.piece;
    engine::Ref<engine::SpriteRenderer>& DistanceCircles = held.target;
    /// Makes one candy (unparented): its own sprite the raw fruit, child 0 the coating
    /// sprite, child 1 the bite area (a BiteMark, sized to the fruit when placed).
    std::function<engine::GameObject&()> CandyPrefab;
    std::vector<engine::Ref<engine::GameObject>> placedCandies;
    int maxCandyCount = 4;
    bool maxCandyDone = false;
    int candyNumber = 0;
    bool& CandyActive = held.active;
    bool& firstClick = held.firstClick;
    float& smoothSpeed = held.smoothSpeed;
    engine::Ref<engine::GameObject> StickBottomPosition;
    /// The fruit buttons of panel 1 (each with PointerHooks).
    std::vector<engine::Ref<engine::Button>> AllCandies;
    /// Fruits are wanted now: the fruit panel is up and the stick has room.
    bool TakesFruit() const;

    engine::Ref<engine::GameObject> Stove;
    /// "SugarBox"; child 0 its pouring particles.
    engine::Ref<engine::GameObject> SugarPack;
    engine::Ref<engine::SpriteRenderer> SugarLayer;
    /// "Jug"; child 0 its pouring particles.
    engine::Ref<engine::GameObject> WagerJug;
    /// With an Animation whose default clip fills the pot.
    engine::Ref<engine::SpriteRenderer> WaterLayer;
    /// "StoveBtn" with two box colliders (one per tap); default clip on, "StoveBtnOff" off.
    engine::Ref<engine::GameObject> StoveBtn;
    /// Default clip lights, "StoveFireAnimLoop" burns, "StoveFireOffAnim" puts out.
    engine::Ref<engine::GameObject> StoveFire;
    engine::Ref<engine::ParticleSystem> BubbleEffect, SmokeEffect;

    TanghuluCandyScene();
    void Start() override;
    void Update() override;

    void MoveRight();
    void MoveLeft();
    void StickBtnPress(int StickNum);
    void NextBtnPress();
    void PointerDownPress(int SpriteNum);
    void PointerUpPress();
    /// The held fruit's touch was taken away: it is put away, not dropped.
    void PointerCancelled() { held.Cancel(); }

    /// The tap actions (ButtonScript).
    void SugarTapped();
    void JugTapped();
    void StoveBtnOn();
    void StoveBtnOff();
    /// The coating is done: the stick rises and is handed over (once).
    void SceneDone();

private:
    void PlaceCandy();
    void BeginCooking();
    /// The cooking row's phase `phase` waits (its sub-title and world hint) and `object`
    /// takes one tap.
    void AwaitTap(engine::GameObject* object, int phase);
    engine::Routine SugarArrives();
    engine::Routine PourSugar();
    engine::Routine JugArrives();
    engine::Routine PourWater();
    engine::Routine LightStove();
    engine::Routine FireLoop(float after);
    engine::Routine PutOutStove();
    engine::Routine CandyToStick(engine::Ref<engine::GameObject> candy, engine::Vec3 target);
    engine::Routine RiseAndHandOver();
    /// The stick's sprite and its children's from the second on.
    std::vector<engine::SpriteRenderer*> StickSprites() const;
    /// Where each placed candy comes to rest on the stick (world), in placing order.
    std::vector<engine::Vec3> candyTargets_;
    bool done_ = false;
};

}  // namespace sizzle
