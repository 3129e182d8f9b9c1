// The viewers' chat lines every dish shares: praise for the streamer, and how a line takes the food's name.
#include "game/Scripts/1_LIveScreen/ChatTexts.h"

namespace sizzle::chat {

// The lines are the game's own and kept byte for byte: some use the straight apostrophe,
// others the typographic one (each dish's own lines are in its catalogue row).

const std::vector<std::string>& PraiseTexts() {
    static const std::vector<std::string> texts = {
        "You're looking sharp today!",
        "You’ve got this!",
        "That smile is everything.",
        "You were made for this.",
        "Chef vibes already.",
        "You light up the kitchen.",
        "Everyone’s cheering for you!",
        "You look so confident.",
        "Born to be a star!",
        "You're the heart of the show!",
    };
    return texts;
}

std::string ReplaceAll(std::string text, std::string_view token, std::string_view with) {
    if (token.empty()) return text;
    for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + with.size()))
        text.replace(at, token.size(), with);
    return text;
}

}  // namespace sizzle::chat
