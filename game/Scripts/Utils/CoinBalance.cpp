// Changes to the player's stored coin balance.
#include "game/Scripts/Utils/CoinBalance.h"

#include <climits>
#include <string>

#include <spdlog/spdlog.h>

#include "engine/store/SettingsStore.h"
#include "engine/ui/Graphic.h"
#include "game/Scripts/StoredKeys.h"

namespace sizzle {

int AddCoins(engine::SettingsStore& store, int amount) {
    int before = store.GetInt(keys::PlayerCoins);
    int after = 0;
    // Signed overflow is undefined; a balance a damaged or edited store left near the limit
    // must stay at the limit rather than wrap.
    if (__builtin_add_overflow(before, amount, &after)) {
        after = amount > 0 ? INT_MAX : INT_MIN;
        spdlog::warn("PlayerCoins {} + {} is beyond the balance's range; holding it at {}", before, amount, after);
    }
    store.SetInt(keys::PlayerCoins, after);
    return after;
}

}  // namespace sizzle

namespace sizzle {

int AddCoinsAndSave(engine::SettingsStore& store, int amount) {
    int after = AddCoins(store, amount);
    store.Save();  // a failed save logs its own line and is retried by the next one
    return after;
}

}  // namespace sizzle

namespace sizzle {

namespace {
BalanceShown shown;
}

void ShowPlainBalance(engine::Text* label, const engine::SettingsStore& store) {
    const int coins = store.GetInt(keys::PlayerCoins);
    if (label) label->text = std::to_string(coins);
    shown.coins = coins;
    ++shown.version;
}

const BalanceShown& ShownBalance() {
    return shown;
}

void ForgetShownBalance() {
    shown = {};
}

}  // namespace sizzle
