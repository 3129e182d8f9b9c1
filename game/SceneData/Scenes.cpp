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
    // The stations come with their dishes' rows; these are the scenes around them.
    const std::pair<const char*, void (*)(Scene&)> shared[] = {
        {scenes::SplashScene, BuildSplashScene},   {scenes::LoadingScene, BuildLoadingScene},
        {scenes::MainMenu, BuildMainMenu},         {scenes::LiveScreen, BuildLiveScreen},
        {scenes::FinalScene, BuildFinalScene},     {scenes::FinalLiveScreen, BuildFinalLiveScreen},
    };
    for (const std::string& name : SceneNames()) {
        void (*build)(Scene&) = BuildPlaceholderScene;
        for (const auto& [sceneName, builder] : shared)
            if (name == sceneName) build = builder;
        if (const Dish* dish = FindDishByStation(name); dish && dish->buildStation) build = dish->buildStation;
        engine.RegisterScene(name, build);
    }
}

}  // namespace sizzle
