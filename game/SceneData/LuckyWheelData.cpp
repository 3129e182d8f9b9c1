// The lucky wheel on the wheel panel's card: the wheel that turns, its pointer, spin button and coins.
#include "game/SceneData/LuckyWheelData.h"

#include "engine/core/Resources.h"
#include "game/SceneData/CoinPieces.h"
#include "game/SceneData/MenuKit.h"
#include "game/SceneData/SceneKit.h"
#include "game/Scripts/1_LIveScreen/LuckyWheelRotate.h"
#include "game/Scripts/1_LIveScreen/RealisticLucyWheel.h"

namespace sizzle {

using namespace engine;

WheelKind& LuckyWheelKind() {
    static WheelKind kind = WheelKind::Eased;
    return kind;
}

void BuildLuckyWheel(GameObject& card) {
    bool curve = LuckyWheelKind() == WheelKind::Curve;
    // Top to bottom on the 1100-high card, under its title pill (which ends 330 above the
    // middle): the pointer, its tip on the wheel's rim, the wheel, the spin button and the
    // coin plate, none covering another.
    constexpr Vec2 kWheelAt{0, -20};
    constexpr float kWheelSize = 520;
    Image& wheel = kit::MakeImage(card, "Wheel", Resources::LoadSprite(curve ? "UI/Wheel/Curve" : "UI/Wheel/Eased"),
                                  kWheelAt, {kWheelSize, kWheelSize});
    wheel.raycastTarget = false;
    kit::MakeImage(card, "Pointer", Resources::LoadSprite("UI/Wheel/Pointer"),
                   {0, kWheelAt.y + kWheelSize * 0.5f + 5}, {90, 110})
        .raycastTarget = false;
    Button& spin = kit::PillButton(card, "SpinBtn", "SPIN", {0, -350}, {340, 120}, 1);

    Text& coins = MakeCoinPlate(card, "WheelCoinsPlate", "WheelCoinsText", {0, -475}, {300, 90});
    ParticleSystem& burst = kit::MakeCoinBurst(card, "WheelCoins", kWheelAt, Resources::LoadSprite("UI/Menu/Icon/Coin"));

    if (curve) {
        auto& w = wheel.gameObject().AddComponent<RealisticLucyWheel>();
        // Fast at first, slowing to a stop; the curve's mean is 1, so a spin turns about its angle.
        w.speedCurve.keys = {{0, 2}, {0.5f, 1}, {1, 0}};
        w.spinButton = &spin;
        w.coinParticles = &burst;
        w.coinsText = &coins;
        Ref<RealisticLucyWheel> ref = &w;
        spin.AddListener([ref] {
            if (ref) ref->Spin();
        });
    } else {
        auto& w = wheel.gameObject().AddComponent<LuckyWheelRotate>();
        w.SpinBtn = &spin;
        w.CoinsPartiles = &burst;
        w.coinsText = &coins;
        Ref<LuckyWheelRotate> ref = &w;
        spin.AddListener([ref] {
            if (ref) ref->Rotete();
        });
    }
}

}  // namespace sizzle
