// The lucky wheel on the wheel panel's card: the wheel that turns, its pointer, spin button and coins.
#include "game/SceneData/LuckyWheelData.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/Resources.h"
#include "game/SceneData/CoinPieces.h"
#include "game/SceneData/MenuKit.h"
#include "game/SceneData/SceneKit.h"
#include "game/Scripts/1_LIveScreen/KeepUpright.h"
#include "game/Scripts/1_LIveScreen/LuckyWheelRotate.h"
#include "game/Scripts/1_LIveScreen/RealisticLucyWheel.h"
#include "game/Scripts/1_LIveScreen/WheelPrizes.h"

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
    // The prizes in the game's font on the wheel, which turns them with it.
    for (int k = 0; k < 8; ++k) {
        const float middle = WheelSegmentMiddle(!curve, k) * std::numbers::pi_v<float> / 180;
        const int prize = curve ? CurveWheelPrize(WheelSegmentMiddle(false, k), 8)
                                : EasedWheelPrize(WheelSegmentMiddle(true, k));
        const float r = kWheelSize * 0.31f;
        Text& label = kit::MakeText(wheel.gameObject(), "Prize" + std::to_string(k), std::to_string(prize),
                                    {r * std::sin(middle), r * std::cos(middle)}, {130, 64}, 50,
                                    Color::Hex(0x2B140A));
        label.bold = true;
        label.raycastTarget = false;
        label.gameObject().AddComponent<KeepUpright>();
    }
    kit::MakeImage(card, "Pointer", Resources::LoadSprite("UI/Wheel/Pointer"),
                   {0, kWheelAt.y + kWheelSize * 0.5f + 5}, {90, 110})
        .raycastTarget = false;
    // Spins cost nothing, and the button says so.
    Button& spin = kit::PillButton(card, "SpinBtn", "FREE SPIN", {0, -350}, {420, 120}, 1);

    Text& coins = MakeCoinPlate(card, "WheelCoinsPlate", "WheelCoinsText", {0, -475}, {300, 90});
    ParticleSystem& burst = kit::MakeCoinBurst(card, "WheelCoins", kWheelAt, Resources::LoadSprite("UI/Menu/Icon/Coin"));
    // The win, over the middle of the stopped wheel and its coins, with when the next free spin is.
    Text& win = kit::PlateLabel(card, "WheelWinText", "", kWheelAt, {520, 170}, 42);
    win.gameObject().parent()->SetActive(false);

    if (curve) {
        auto& w = wheel.gameObject().AddComponent<RealisticLucyWheel>();
        // Fast at first, slowing to a stop; the curve's mean is 1, so a spin turns about its angle.
        w.speedCurve.keys = {{0, 2}, {0.5f, 1}, {1, 0}};
        w.spinButton = &spin;
        w.coinParticles = &burst;
        w.coinsText = &coins;
        w.winText = &win;
        Ref<RealisticLucyWheel> ref = &w;
        spin.AddListener(kit::Calls(ref, &RealisticLucyWheel::Spin));
    } else {
        auto& w = wheel.gameObject().AddComponent<LuckyWheelRotate>();
        w.SpinBtn = &spin;
        w.CoinsPartiles = &burst;
        w.coinsText = &coins;
        w.winText = &win;
        Ref<LuckyWheelRotate> ref = &w;
        spin.AddListener(kit::Calls(ref, &LuckyWheelRotate::Rotete));
    }
}

}  // namespace sizzle
