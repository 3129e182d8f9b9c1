// The malatang station: water, sauce and chilli into the pot, the stove lit, vegetables dropped in, the soup stirred and served in a bowl.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "game/Scripts/5_MalatangScene/VegesButtonData.h"
#include "game/Scripts/StationFrame/StationFrame.h"

namespace sizzle {

/// Controller of "5_MalatangScene". The scene opens without a panel; 1 s in the jug
/// comes, is tapped and fills the pot, then the sauce jar, then the chilli shaker, then
/// the knob lights the stove and the vegetable panel (0) opens. Next sends the spoon in;
/// once the stirring (MalatangDrag) has used the water up, SpoonBack clears the stove
/// away, the bowl comes in and the bowl panel (1) opens. Its Next hands the bowl,
/// "MalatangBowl", over to "FinalScene".
class MalatangScene : public engine::Behaviour {
public:
    /// The shared station frame walking MalatangSteps(); the members below are its
    /// parts under this station's names (scene data fills them).
    StationFrame frame{*this};

    engine::Ref<engine::SpriteRenderer>& Background = frame.background;
    engine::Ref<engine::SpriteRenderer>& Table = frame.table;
    std::vector<engine::Ref<engine::RectTransform>>& UIButtonObj = frame.strips;
    float& moveDuration = frame.moveDuration;
    std::vector<engine::Ref<engine::Button>>& LeftBtn = frame.leftArrows;
    std::vector<engine::Ref<engine::Button>>& RightBtn = frame.rightArrows;
    int& Counter = frame.counter;
    std::vector<engine::Ref<engine::GameObject>>& MalatangUIPanals = frame.panels;
    std::vector<engine::Ref<engine::GameObject>>& IndicationsUi = frame.stepHints;
    engine::Ref<engine::GameObject>& NextBtn = frame.nextButton;
    /// The world hint over the work area (jug, jar, shaker, knob and spoon clips).
    engine::Ref<engine::GameObject>& Indication = frame.worldHint;
    /// Anchored x a right slide takes the open strip to (-573 on the vegetables, -405 on
    /// the bowl colours).
    float& MoveTo = frame.rightSlideTarget;

    engine::Ref<engine::GameObject> Stove;
    /// The jug, "Jug"; its first child pours.
    engine::Ref<engine::GameObject> WagerJug;
    engine::Ref<engine::GameObject> WaterLayer;
    /// The knob, "StoveBtn": default clip on, "StoveBtnOff" off.
    engine::Ref<engine::GameObject> StoveBtn;
    /// Default clip lights it, "StoveFireAnimLoop" burns, "StoveFireOffAnim" puts it out.
    engine::Ref<engine::GameObject> StoveFire;
    engine::Ref<engine::ParticleSystem> BubbleEffect, SmokeEffect;
    /// The jar, "Jar": its first child slides during the pour, its third is the lid.
    engine::Ref<engine::GameObject> JarObj;
    engine::Ref<engine::GameObject> SauceLayer;
    /// The shaker, "Chili".
    engine::Ref<engine::GameObject> ChilliObj;
    engine::Ref<engine::ParticleSystem> SauceParticles, ChiliParticles;
    /// One vegetable template per vegetable button: makes the vegetable, which brings
    /// its own motion from where it is made into the pot.
    std::vector<std::function<engine::GameObject&()>> Veges;
    std::vector<VegesButtonData> buttonDataArray;
    /// The spoon, "SpoonObj"; hidden until the stirring.
    engine::Ref<engine::GameObject> SpoonObj;
    /// The sprite of every vegetable dropped so far, in dropping order.
    std::vector<engine::Ref<engine::SpriteRenderer>> GeneratedVeges;
    /// The bowl and dish: its sprite the back, its second child the front, its third
    /// child the portion that is eaten.
    engine::Ref<engine::GameObject> MalatangBowl;
    std::vector<engine::Ref<engine::Button>>& BowlsButtons = Group(frame, 0);

    /// Where the work-area objects go and how the hands-on steps are timed.
    engine::Vec3 jugIn{2.58f, 4.379175f, 0}, jugOut{9.61f, 4.379175f, 0};
    engine::Vec3 jarIn{-0.39f, 4.31f, 0}, jarOut{-8.72f, 4.31f, 0};
    engine::Vec3 chilliIn{0.69f, 4.22f, 0}, chilliOut{9.48f, 4.22f, 0};
    engine::Vec3 vegeDropAt{0, 4.354f, 0};
    engine::Vec3 stoveAway{-12.2f, -2.19f, 0};
    engine::Vec3 bowlIn{0, -3.14f, 0};

    MalatangScene();
    void Start() override;

    void MoveRight();
    void MoveLeft();
    void VegesBtnPress(int VegesNumber);
    void BowlColorBtns(int bowlColorsNum);
    void NextBtnPress();

    /// The taps of MalatangButtonScript.
    void JugTapped();
    void JarTapped();
    void ChilliTapped();
    void StoveBtnOn();
    /// Next's spoon: in over the pot, then the stirring tool on it.
    void SpoonObjShow();
    /// The stirring is done: stove off, spoon away, stove away, bowl in, bowl panel.
    void SpoonBack();

private:
    /// The frame's button group `index`, made when missing.
    static std::vector<engine::Ref<engine::Button>>& Group(StationFrame& f, size_t index) {
        if (f.buttonGroups.size() <= index) f.buttonGroups.resize(index + 1);
        return f.buttonGroups[index];
    }
    engine::Routine Opening();
    engine::Routine Water();
    engine::Routine Sauce();
    engine::Routine SauceRoutine();
    engine::Routine Chilli();
    engine::Routine StoveLighting();
    engine::Routine FireLoop(float wait);
    engine::Routine VegeLanding();
    engine::Routine SpoonIn();
    engine::Routine Clearing();
    /// Brings `object` in to `to` and offers it to the player's tap.
    engine::Routine BringIn(engine::GameObject* object, engine::Vec3 to, int phase);
    /// The opening row's phase `phase` waits (its sub-title and world hint) and `object`
    /// takes one tap.
    void OfferTap(engine::GameObject& object, int phase);
    bool leaving_ = false;
};

}  // namespace sizzle
