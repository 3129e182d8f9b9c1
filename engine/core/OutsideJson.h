// Parsing JSON the game did not write itself, so that no document, however odd, can stop it.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

/// Settings files nest two or three levels; anything deeper than this is no settings file,
/// and a value nested many thousand levels deep would overflow the stack of whatever copies
/// or prints it.
inline constexpr int kOutsideJsonMaxDepth = 32;

/// Parses `text` as JSON. On failure returns a discarded value (`is_discarded()`) and says why
/// in `why` ("not valid JSON", "nested deeper than 32 levels"). Never throws.
nlohmann::json ParseOutsideJson(std::string_view text, std::string& why);

}  // namespace engine
