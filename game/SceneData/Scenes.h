// The game's build list: every scene by name, in build order, with the data that fills it.
#pragma once

#include <string>
#include <vector>

namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace sizzle {

/// Scene names in build order; position 1 is the main menu.
const std::vector<std::string>& SceneNames();

/// Registers every scene of the game with the engine and installs the art and sound
/// catalogue as its resource factories.
void RegisterScenes(engine::Engine& engine);

// One builder per scene (each in its own file); a station's is named by its dish's row.
void BuildSplashScene(engine::Scene& scene);
void BuildLoadingScene(engine::Scene& scene);
void BuildMainMenu(engine::Scene& scene);
void BuildLiveScreen(engine::Scene& scene);
void BuildBurgerScene(engine::Scene& scene);
void BuildMalatangScene(engine::Scene& scene);
void BuildTanghuluCandyScene(engine::Scene& scene);
void BuildJuiceScene(engine::Scene& scene);
void BuildPizzaScene(engine::Scene& scene);
void BuildFinalScene(engine::Scene& scene);
void BuildFinalLiveScreen(engine::Scene& scene);
/// A scene whose content is still to come: camera, room colour and its name.
void BuildPlaceholderScene(engine::Scene& scene);

}  // namespace sizzle
