// The phone services the game talks to, set up by the app (or a test) before the first scene.
#include "game/Services.h"

#include <random>

#include "game/Scripts/Channel/ChannelRound.h"
#include "game/Scripts/LoadingScene.h"
#include "game/Scripts/Utils/CameraPropertiesCheck.h"
#include "game/Scripts/Utils/CoinBalance.h"
#include "game/Scripts/Utils/GameManager.h"

namespace sizzle {

Services& Services::Get() {
    static Services services;
    return services;
}

std::chrono::system_clock::time_point Services::Now() const {
    return clock ? clock() : platform::SystemWallClock()();
}

unsigned Services::RandomSeed() const {
    return seed ? *seed : std::random_device{}();
}

void ResetGameStatics() {
    LoadingScene::SceneName.clear();
    LoadingScene::PreviousSceneName.clear();
    CameraPropertiesCheck::cameraSize = 0;
    GameManager::Reset();
    ChannelRound::Reset();
    ForgetShownBalance();
}

}  // namespace sizzle
