// The game's build list: every scene by name, in build order, with the data that fills it.
#include "game/SceneData/Scenes.h"

#include "engine/core/Engine.h"
#include "game/Art/ArtCatalogue.h"
#include "game/SceneData/SceneKit.h"
#include "game/Scripts/DishCatalogue.h"

namespace sizzle {

using namespace engine;

const std::vector<std::string>& SceneNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list = {"SplashScene", "0_MainMenu", "1_LiveScreen"};
        // The stations in the order of the rotation.
        for (const Dish& dish : Dishes()) list.push_back(dish.stationScene);
        list.insert(list.end(), {"FinalScene", "7_LiveScreen", "LoadingScene"});
        return list;
    }();
    return names;
}

void BuildPlaceholderScene(Scene& scene) {
    kit::MakeCamera();
    auto& canvas = kit::MakeCanvas("Canvas");
    kit::MakeText(canvas, "Title", scene.name(), {0, 0}, {1000, 200}, 72);
}

void RegisterScenes(Engine& engine) {
    InstallArtCatalogue(engine.resources());
    for (const std::string& name : SceneNames()) {
        if (name == "SplashScene")
            engine.RegisterScene(name, BuildSplashScene);
        else if (name == "LoadingScene")
            engine.RegisterScene(name, BuildLoadingScene);
        else if (name == "0_MainMenu")
            engine.RegisterScene(name, BuildMainMenu);
        else if (name == "1_LiveScreen")
            engine.RegisterScene(name, BuildLiveScreen);
        else if (name == "2_BurgerScene")
            engine.RegisterScene(name, BuildBurgerScene);
        else if (name == "FinalScene")
            engine.RegisterScene(name, BuildFinalScene);
        else if (name == "7_LiveScreen")
            engine.RegisterScene(name, BuildFinalLiveScreen);
        else
            engine.RegisterScene(name, BuildPlaceholderScene);
    }
}

}  // namespace sizzle
