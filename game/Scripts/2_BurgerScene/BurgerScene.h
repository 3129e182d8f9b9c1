// The burger station: seven layers stacked on the bottom bun, one variant strip per layer.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "game/Scripts/StationFrame/StationFrame.h"

namespace sizzle {

/// Controller of "2_BurgerScene". Steps 0..6 (BurgerSteps): bottom bun, patty,
/// vegetable, cheese, sauce (sauce and bottle), top bun, topper. A press loads the
/// layer's sprite with the pressed variant number and plays the layer's clip on
/// `BurgerObj`; Next is offered once that clip has played. The seventh Next hands the
/// burger over.
class BurgerScene : public engine::Behaviour {
public:
    /// The shared station frame walking BurgerSteps(); the members below are its parts
    /// under this station's names (scene data fills them).
    StationFrame frame{*this};

    engine::Ref<engine::SpriteRenderer>& Background = frame.background;
    engine::Ref<engine::SpriteRenderer>& Table = frame.table;
    std::vector<engine::Ref<engine::RectTransform>>& UIButtonObj = frame.strips;
    float& moveDuration = frame.moveDuration;
    std::vector<engine::Ref<engine::Button>>& LeftBtn = frame.leftArrows;
    std::vector<engine::Ref<engine::Button>>& RightBtn = frame.rightArrows;
    /// The burger, named "BurgerBottomBun": parent of the layers, carries the seven
    /// placement clips; the dish handed to the food-ready scene.
    engine::Ref<engine::GameObject> BurgerObj;
    engine::Ref<engine::SpriteRenderer> BottomBun, Patty, Vegetable, Cheese, Sauce, SauceBottle, BurgerTopBun, Topper;
    std::vector<engine::Ref<engine::GameObject>>& BugerUIPanals = frame.panels;
    engine::Ref<engine::GameObject>& NextBtn = frame.nextButton;
    int& NextBtnCounter = frame.counter;
    std::vector<engine::Ref<engine::Button>>& BugerButtons = frame.variantButtons;
    /// A second next-scene button: hidden at start, never shown.
    engine::Ref<engine::GameObject> NextSceneBtn;
    std::vector<engine::Ref<engine::GameObject>>& Indications = frame.stepHints;
    std::vector<engine::Ref<engine::Button>> AllUiButtons;

    static constexpr int kStepCount = 7;

    BurgerScene();
    void Start() override;

    void BottomBunBtnPress(int BottomBunNum);
    void PattyBtnPress(int pattyBunNum);
    void VegetableBtnPress(int VegetableBunNum);
    void CheeseBtnPress(int CheeseBunNum);
    void SauceBtnPress(int SauceBunNum);
    void BurgerTopBtnPress(int BurgerTopBunNum);
    void TopperBtnPress(int TopperBunNum);

    void MoveRight();
    void MoveLeft();
    void NextSelection();

private:
    /// A press on step `step`'s buttons (only the open step's buttons can be pressed).
    void PressStep(int step, int variant);
};

}  // namespace sizzle
