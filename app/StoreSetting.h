// A stored value given on the command line (`--set KEY=VALUE`), put in the player's store before the game starts.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {
class SettingsStore;
}

namespace sizzle {

/// One `KEY=VALUE`: the key is everything before the first '=', the value everything
/// after it. The value is an integer when it reads fully as one (an int), else a float
/// when it reads fully as a finite one, else text exactly as written.
struct StoreSetting {
    std::string key;
    std::variant<int, float, std::string> value;

    /// Null, with the reason in `error`, when `argument` has no '=' or an empty key.
    static std::optional<StoreSetting> Parse(std::string_view argument, std::string& error);
    /// "int", "float" or "string", as the store lists its types.
    const char* TypeName() const;
};

/// Writes every setting into `store`, logging one line each, and saves the store so the
/// values are on disk before the first scene reads them.
void ApplyStoreSettings(engine::SettingsStore& store, const std::vector<StoreSetting>& settings);

}  // namespace sizzle
