// The loading screen between scenes: banners, the interstitial request, the filling bar.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "game/Scripts/SceneNames.h"

namespace sizzle {

/// Every scene switch after start-up goes through here: the leaving scene sets
/// SceneName (and, from the main menu only, PreviousSceneName = "MainMenu") and loads
/// "LoadingScene". The screen stays for the length of the filling bar's clip.
class LoadingScene : public engine::Behaviour {
public:
    /// The scene to load when the bar is full.
    static std::string SceneName;
    /// kFromMainMenu right after going live from the menu; no interstitial shows then.
    static std::string PreviousSceneName;
    /// The PreviousSceneName the main menu's go-live button leaves.
    static constexpr char kFromMainMenu[] = "MainMenu";

    /// The object whose animation clip fills the bar; its clip length is the wait.
    engine::Ref<engine::GameObject> fillingBar;
    /// The carried dish while the loading screen runs (empty in scene data).
    engine::Ref<engine::GameObject> FinalReadyItem;

    static constexpr float kInterstitialDelay = 2.5f;

    void Start() override;

    /// The one scene change: sets SceneName and loads the loading screen now.
    static void GoTo(const std::string& sceneName);
    /// The delayed form, for a switch that lets its button sound play first: sets
    /// SceneName now and returns the routine that loads the loading screen `seconds` of
    /// scaled time later (and, when `ready` is given, not before it returns true). Start
    /// it on the leaving scene's controller so it ends with that scene:
    /// `StartRoutine(LoadingScene::GoToAfter(seconds, scenes::FinalScene))`.
    static engine::Routine GoToAfter(float seconds, const std::string& sceneName,
                                     std::function<bool()> ready = {});

private:
    static engine::Routine LoadAfter(float seconds, std::function<bool()> ready);
    engine::Routine AdRoutine();
    engine::Routine CompletionRoutine(float clipLength);
};

}  // namespace sizzle
