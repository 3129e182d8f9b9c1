// The viewers' chat lines every dish shares: praise for the streamer, and how a line takes the food's name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sizzle::chat {

/// The ten praise texts, the same for every food and both feeds.
const std::vector<std::string>& PraiseTexts();

/// `text` with every `token` replaced by `with`.
std::string ReplaceAll(std::string text, std::string_view token, std::string_view with);

}  // namespace sizzle::chat
