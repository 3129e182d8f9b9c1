// A stored value given on the command line (`--set KEY=VALUE`), put in the player's store before the game starts.
#include "app/StoreSetting.h"

#include <cmath>

#include <spdlog/spdlog.h>

#include "engine/core/Compat.h"
#include "engine/store/SettingsStore.h"

namespace sizzle {

namespace {

// Accepts the text only if the number takes up all of it: "12abc" stops at 'a' and gives null, as
// do empty text and a value out of T's range.
template <typename T>
std::optional<T> ReadWhole(std::string_view text) {
    T out{};
    const char* end = text.data() + text.size();
    auto [stop, ec] = std::from_chars(text.data(), end, out);
    if (text.empty() || ec != std::errc{} || stop != end) return std::nullopt;
    return out;
}


}  // namespace

std::optional<StoreSetting> StoreSetting::Parse(std::string_view argument, std::string& error) {
    // The first '=' splits, so "a=b=c" has key a and value "b=c".
    const size_t eq = argument.find('=');
    if (eq == std::string_view::npos) {
        error = "'" + std::string(argument) + "' is not KEY=VALUE: there is no '='";
        return std::nullopt;
    }
    if (eq == 0) {
        error = "'" + std::string(argument) + "' is not KEY=VALUE: the key is empty";
        return std::nullopt;
    }
    StoreSetting s;
    s.key = std::string(argument.substr(0, eq));
    const std::string_view text = argument.substr(eq + 1);
    // Int goes first because "5" would read as a float too. "3000000000" overflows int and becomes
    // a float; "inf" and "nan" are not finite and stay text, as does an empty value.
    if (auto i = ReadWhole<int>(text)) {
        s.value = *i;
    } else if (auto f = ReadWhole<float>(text); f && std::isfinite(*f)) {
        s.value = *f;
    } else {
        s.value = std::string(text);
    }
    return s;
}

const char* StoreSetting::TypeName() const {
    // The index follows the order of the types in value's variant; reordering them there needs the
    // same change here.
    switch (value.index()) {
        case 0: return "int";
        case 1: return "float";
        default: return "string";
    }
}

void ApplyStoreSettings(engine::SettingsStore& store, const std::vector<StoreSetting>& settings) {
    for (const StoreSetting& s : settings) {
        std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, int>) store.SetInt(s.key, v);
                else if constexpr (std::is_same_v<T, float>) store.SetFloat(s.key, v);
                else store.SetString(s.key, v);
                spdlog::info("Stored {} = {} ({}) from the command line", s.key, v, s.TypeName());
            },
            s.value);
    }
    // One save covers the whole batch; with no settings the store is not saved here.
    if (!settings.empty()) store.Save();
}

}  // namespace sizzle
