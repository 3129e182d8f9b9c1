// Turns game moments into analytics events: stages started and completed, presses, quits, ads.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace sizzle {

enum class GameType { Game2D = 0, Game3D = 1 };

/// Long-lived object of the start scene, reached through `instance`.
class GameAnalytics : public engine::Behaviour {
public:
    static engine::Ref<GameAnalytics> instance;

    GameType gameType = GameType::Game2D;
    /// The name stage events are sent under: "Scene" for 2D games, "Level" for 3D ones.
    std::string eventName;

    /// The short labels of the networks that serve ads.
    static constexpr const char* kPrimaryLabel = "PrimaryAds";
    static constexpr const char* kSecondLabel = "SecondAds";
    static constexpr const char* kThirdLabel = "ThirdAds";

    void Awake() override;
    void Start() override;

    void PlayBtnPress();
    void RateUs();
    void RateUs(const std::string& sceneName);
    void ApplicationQuit(const std::string& sceneName);
    void ExtraCustomEvent(const std::string& name);
    void LevelStarted(const std::string& levelNumber);
    void LevelStarted(const std::string& modeName, const std::string& levelNumber);
    void LevelCompleted(const std::string& levelNumber);
    void LevelCompleted(const std::string& modeName, const std::string& levelNumber);
    void LevelFailed(const std::string& levelNumber);
    void LevelFailed(const std::string& modeName, const std::string& levelNumber);
    void LevelRestarted(const std::string& levelNumber);
    void LevelRestarted(const std::string& modeName, const std::string& levelNumber);
    void LevelSelection(const std::string& LevelSelectionNumber);
    void PrimaryOpenAppShown();
    void ThirdNetworkOpenAppShown();
    void PrimaryInterstitialShown(const std::string& adLocation);
    void PrimaryInterstitialShown(const std::string& adLocation, const std::string& unitId);
    void SecondNetworkInterstitialShown(const std::string& adLocation);
    void ThirdNetworkInterstitialShown(const std::string& adLocation);
    void PrimaryRewardedShown(const std::string& adLocation);
    void PrimaryRewardedShown(const std::string& adLocation, const std::string& type);
    void SecondNetworkRewardedShown(const std::string& adLocation);
    void ThirdNetworkRewardedShown(const std::string& adLocation);
    void IAPTrackingEvent();

    /// The ad event the ad manager sends straight to the analytics service.
    static void SendAdEvent(bool rewarded, const std::string& location, const std::string& adId,
                            const std::string& network);

private:
    void Stage(int kind, const std::string& status, const std::string& levelNumber);
    void Stage(int kind, const std::string& status, const std::string& modeName, const std::string& levelNumber);
};

}  // namespace sizzle
