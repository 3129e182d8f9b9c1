// Changes to the player's stored coin balance.
#pragma once

namespace engine {
class SettingsStore;
}

namespace sizzle {

/// Reads "PlayerCoins", adds `amount` (negative subtracts) and writes the result in the same
/// step. A result beyond the int range is held at INT_MAX (or INT_MIN) with one warn log
/// line, so a huge stored balance never wraps round to a negative one. Returns the new balance.
int AddCoins(engine::SettingsStore& store, int amount);

}  // namespace sizzle
