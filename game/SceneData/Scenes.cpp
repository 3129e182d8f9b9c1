// The game's build list: every scene by name, in build order, with the data that fills it.
#include "game/SceneData/Scenes.h"

#include "engine/core/Engine.h"
#include "game/Art/ArtCatalogue.h"
#include "game/SceneData/SceneKit.h"
#include "game/Scripts/DishCatalogue.h"
#include "game/Scripts/SceneNames.h"

namespace sizzle {

using namespace engine;

const std::vector<std::string>& SceneNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list = {scenes::SplashScene, scenes::MainMenu, scenes::LiveScreen};
        // The stations in the order of the rotation.
        for (const Dish& dish : Dishes()) list.push_back(dish.stationScene);
        list.insert(list.end(), {scenes::FinalScene, scenes::FinalLiveScreen, scenes::LoadingScene});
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
        if (name == scenes::SplashScene)
            engine.RegisterScene(name, BuildSplashScene);
        else if (name == scenes::LoadingScene)
            engine.RegisterScene(name, BuildLoadingScene);
        else if (name == scenes::MainMenu)
            engine.RegisterScene(name, BuildMainMenu);
        else if (name == scenes::LiveScreen)
            engine.RegisterScene(name, BuildLiveScreen);
        else if (name == scenes::BurgerScene)
            engine.RegisterScene(name, BuildBurgerScene);
        else if (name == scenes::MalatangScene)
            engine.RegisterScene(name, BuildMalatangScene);
        else if (name == scenes::TanghuluCandyScene)
            engine.RegisterScene(name, BuildTanghuluCandyScene);
        else if (name == scenes::JuiceScene)
            engine.RegisterScene(name, BuildJuiceScene);
        else if (name == scenes::PizzaScene)
            engine.RegisterScene(name, BuildPizzaScene);
        else if (name == scenes::FinalScene)
            engine.RegisterScene(name, BuildFinalScene);
        else if (name == scenes::FinalLiveScreen)
            engine.RegisterScene(name, BuildFinalLiveScreen);
        else
            engine.RegisterScene(name, BuildPlaceholderScene);
    }
}

}  // namespace sizzle
