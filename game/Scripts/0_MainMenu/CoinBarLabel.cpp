// The menu's coin bar, kept in step with the balance the panels show.
#include "game/Scripts/0_MainMenu/CoinBarLabel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "game/Scripts/0_MainMenu/MainMenu.h"
#include "game/Scripts/Utils/CoinBalance.h"

namespace sizzle {

void CoinBarLabel::Start() {
    seen_ = ShownBalance().version;
}

void CoinBarLabel::LateUpdate() {
    const BalanceShown& shown = ShownBalance();
    if (shown.version == seen_) return;
    seen_ = shown.version;
    // Written only when a panel showed a balance, so an idle menu draws nothing new.
    if (engine::Text* text = gameObject().GetComponent<engine::Text>()) {
        std::string label = MainMenu::CoinsLabel(shown.coins);
        if (text->text != label) text->text = std::move(label);
    }
}

}  // namespace sizzle
