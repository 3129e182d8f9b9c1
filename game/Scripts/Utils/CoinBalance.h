// Changes to the player's stored coin balance.
#pragma once

namespace engine {
class SettingsStore;
class Text;
}

namespace sizzle {

/// Reads "PlayerCoins", adds `amount` (negative subtracts) and writes the result in the same
/// step. A result beyond the int range is held at INT_MAX (or INT_MIN) with one warn log
/// line, so a huge stored balance never wraps round to a negative one. Returns the new balance.
int AddCoins(engine::SettingsStore& store, int amount);

}  // namespace sizzle

namespace sizzle {

/// AddCoins, then the store saved at once, so a prize or a purchase survives the game
/// being killed right after it. Returns the new balance.
int AddCoinsAndSave(engine::SettingsStore& store, int amount);

}  // namespace sizzle

namespace sizzle {

/// Writes the stored balance into `label` as a plain number ("350", no currency sign);
/// a null label is skipped. Each call is also a moment the player is shown the balance:
/// `ShownBalance()` then holds it, so other coin displays (the menu's coin bar) change with
/// the panel's label when its coins have landed, not before.
void ShowPlainBalance(engine::Text* label, const engine::SettingsStore& store);

/// The balance last shown by a panel, and a number that grows with every showing (0: none yet).
struct BalanceShown {
    int coins = 0;
    unsigned long version = 0;
};
const BalanceShown& ShownBalance();

/// Back to no balance shown yet, as in a fresh process (`ResetGameStatics`, at every
/// session's start), so a second session never starts from the last one's showing.
void ForgetShownBalance();

}  // namespace sizzle
