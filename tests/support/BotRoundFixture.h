// Whole rounds played by the bot through the real input path, on a game session with the meal helpers.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/Bot/BotPlayer.h"
#include "support/MealFixture.h"

namespace testing_support {

class BotRoundFixture : public MealFixture {
protected:
    std::unique_ptr<sizzle::BotPlayer> bot;

    /// Lets the bot play until `scene` has been entered `times` times after the start
    /// (or `seconds` of game time pass), calling `watch` (when given) after every frame;
    /// true when it got there.
    bool PlayUntil(const std::string& scene, int times, float seconds, const std::function<void()>& watch = {}) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            bot->Step();
            session->Frame(1.0f / 60);
            if (watch) watch();
            const auto& seen = bot->ScenesSeen();
            if (std::count(seen.begin(), seen.end(), scene) >= times) return true;
        }
        return false;
    }
    /// The scenes the bot saw, without the loading screens between them.
    std::vector<std::string> Route() {
        std::vector<std::string> out;
        for (const auto& s : bot->ScenesSeen())
            if (s != "LoadingScene") out.push_back(s);
        return out;
    }
};

}  // namespace testing_support
