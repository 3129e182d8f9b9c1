// The loading screen between scenes: banners, the interstitial request, the filling bar.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"

namespace sizzle {

/// Every scene switch after start-up goes through here: the leaving scene sets
/// SceneName (and, from the main menu only, PreviousSceneName = "MainMenu") and loads
/// "LoadingScene". The screen stays for the length of the filling bar's clip.
class LoadingScene : public engine::Behaviour {
public:
    /// The scene to load when the bar is full.
    static std::string SceneName;
    /// "MainMenu" right after going live from the menu; no interstitial shows then.
    static std::string PreviousSceneName;

    /// The object whose animation clip fills the bar; its clip length is the wait.
    engine::Ref<engine::GameObject> fillingBar;
    /// The carried dish while the loading screen runs (empty in scene data).
    engine::Ref<engine::GameObject> FinalReadyItem;

    static constexpr float kInterstitialDelay = 2.5f;

    void Start() override;

    /// Sets SceneName and loads the loading screen.
    static void GoTo(const std::string& sceneName);

private:
    engine::Routine AdRoutine();
    engine::Routine CompletionRoutine(float clipLength);
};

}  // namespace sizzle
