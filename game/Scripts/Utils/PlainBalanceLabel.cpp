// A coin label that shows the stored balance each time it comes into view.
#include "game/Scripts/Utils/PlainBalanceLabel.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "game/Scripts/Utils/CoinBalance.h"

namespace sizzle {

void PlainBalanceLabel::OnEnable() {
    ShowPlainBalance(gameObject().GetComponent<engine::Text>(), engine::Engine::Current().store());
}

void PlainBalanceLabel::OnDisable() {
    // A panel closed before its prize was shown (the wheel's 2 s, a claim's landing) stops
    // the routine that would have shown it; the bar left in view must not keep the old number.
    if (engine::Engine::HasCurrent()) ShowPlainBalance(nullptr, engine::Engine::Current().store());
}

}  // namespace sizzle
