// The five dishes of the show, one row each: every fact a scene needs to announce, cook, show and eat a dish.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {
class Scene;
class SettingsStore;
}  // namespace engine

namespace sizzle {

class Painter;
class SoundManager;
struct StationStep;

/// Where a later scene puts the carried dish: world position, rotation about the view
/// axis in degrees (counter-clockwise), uniform scale.
struct DishPlace {
    engine::Vec3 position{};
    float rotation = 0;
    float scale = 1;
};

/// One object name a station may hand over for the dish, with where the food-ready scene
/// and the final live screen put it (the final live screen also returns an emptied
/// glass or an eaten stick there).
struct DishObject {
    std::string name;
    DishPlace ready;
    DishPlace eaten;
};

/// An object told by its name or, when `name` is empty, by its tag.
struct ObjectMatch {
    std::string name;
    std::string tag;
    /// True when `object` carries the name (or the tag); an empty match matches nothing.
    bool Matches(const engine::GameObject& object) const;
};

/// The analytics stage labels of a dish, exactly as they are reported.
struct StageLabels {
    std::string station;  ///< the station's started and completed stage ("2_BurgerScene")
    std::string ready;    ///< the food-ready scene's started stage ("BurgerReadyScene")
    std::string eat;      ///< the final live screen's started and completed stage ("BurgerEatScene")
};

/// What the food-ready scene does with a recognised dish besides placing it.
struct ReadyRow {
    /// The shining effect to light: an index into FinalScene::ShiningPartilces (burger 0,
    /// tanghulu 1, pizza 2, malatang 3, juice 4; not the order of `Foods`).
    int shine = 0;
    /// The shine's object name, its centre (on the dish as shown) and its size.
    std::string shineName;
    engine::Vec3 shineAt{};
    float shineSize = 1;
};

/// How the dish is made and shown on the live screen's make button: the dish's small
/// picture (painted inside a circle of radius `r` about `centre`) on a face of its colours.
struct ShowPicture {
    void (*paint)(Painter& p, engine::Vec2 centre, float r) = nullptr;
    unsigned face = 0xFF8A3D;
    unsigned shade = 0xC25A14;
};

/// What the viewers say about the dish. The cooking feed's lines fill "{food}" with the
/// food's name per message; the ready and finished feeds' lines fill "{0}" once.
struct ChatLines {
    std::vector<std::string> cooking;
    /// The ready feed's eight lines, while the dish is on the table.
    std::vector<std::string> ready;
    /// The ready feed's lines once the streamer has finished the dish.
    std::vector<std::string> finished;
};

/// The bitten food's touch area after a bite, by the bite marks in its list.
struct BiteArea {
    size_t marks = 0;
    engine::Vec2 offset{}, size{};
};

/// How the streamer eats a dish: the behaviours that truly differ between dishes.
enum class EatingStyle {
    /// Held to the mouth; every bite shows the next of the bitten object's bite marks
    /// (the burger, the pizza, the candy); eaten when no mark is left.
    Bites,
    /// The finger lifts a portion out of the bowl; a bite shrinks the bowl's contents
    /// through FinalLiveScreen's portion steps (the malatang); eaten after the last step.
    Portions,
    /// Held to the drink zone and drunk (the juice); done when the glass is empty.
    Drink,
};

/// What happens to the dish once it is eaten.
enum class AfterEaten {
    /// The bitten object goes a little later; what held it stays (the pizza's board).
    RemoveFood,
    /// The dish goes back to where it was served (the candy's bare stick, the empty glass).
    ReturnDish,
    /// The dish stays where it is (the empty bowl).
    LeaveDish,
};

/// What the final live screen does with the dish: how it is made edible and when it is done.
struct EatingRow {
    EatingStyle style = EatingStyle::Bites;
    AfterEaten afterEaten = AfterEaten::RemoveFood;
    /// The object the player holds: the dish itself, the pizza on its board, the glass.
    ObjectMatch dragged;
    /// The object with the BitesHandler (empty for a drink).
    ObjectMatch bitten;
    /// The held object: kDishItself or a child index.
    int heldChild = kDishItself;
    /// The bitten object: kDishItself, a child index, or kNothingBitten (a drink).
    int bittenChild = kNothingBitten;
    /// The bitten child is shown when eating begins (the candy, hidden at the hand-over).
    bool showsBitten = false;
    /// The touch area the final live screen gives the held object; else the one the station built.
    bool setsTouchArea = false;
    engine::Vec2 touchOffset{}, touchSize{};
    /// Next shows once this many bite marks or fewer are left (0: only when eaten).
    int nextAtMarks = 0;
    /// The first hold of the dish ends the eating hint for good (stored "EatIndication").
    bool holdEndsHint = false;
    /// The held food's depth while it follows the finger (the candy goes in front).
    float heldDepth = 0;
    /// Coins paid for the dish, 1 s after the final live screen starts.
    int reward = 0;
    /// The touch area shrinks as the food gets shorter.
    std::vector<BiteArea> biteAreas;
    /// The marks are counted after the bite's mark is removed (the candy) instead of before.
    bool countsMarksAfterBite = false;
    /// How full a bowl eaten by portions looks at each count (FinalLiveScreen's portion steps).
    std::vector<float> portionSteps;

    static constexpr int kDishItself = -1;
    static constexpr int kNothingBitten = -2;
};

/// One dish. The rotation runs through the rows in order; a later scene that holds the
/// carried dish finds its row by the dish object's name (or tag), never by `Foods`.
struct Dish {
    /// The food's name in the chat, the popup and the logs ("Tanghulu Candy").
    std::string foodName;
    /// The cooking scene the make button opens, and what builds it.
    std::string stationScene;
    void (*buildStation)(engine::Scene& scene) = nullptr;
    /// Registers the station's pictures with the art catalogue.
    void (*registerArt)() = nullptr;
    /// The station's step rows in table order (its variants, its hands-on moves).
    std::vector<const StationStep*> (*stepRows)() = nullptr;
    StageLabels stages;
    /// The make button's picture (a sprite resource path) and how it is painted.
    std::string makeButtonPicture;
    ShowPicture picture;
    /// The streamer's announcement on the live screen.
    engine::AudioClipPtr SoundManager::*voice = nullptr;
    /// The dish objects a station may hand over, with their placements.
    std::vector<DishObject> objects;
    /// The dish object's tag when it has one ("JuiceGlass"); the final live screen also
    /// knows the dish by it.
    std::string tag;
    ReadyRow ready;
    EatingRow eating;
    ChatLines chat;
};

/// Coins a meal pays (each dish's reward; also paid for a dish no row knows).
inline constexpr int kMealReward = 100;

/// Every dish in `Foods` order: 0 Burger, 1 Pizza, 2 Tanghulu Candy, 3 Malatang, 4 Juice.
const std::vector<Dish>& Dishes();
/// The number of dishes in the rotation.
int DishCount();

/// The one reading of a stored index into the dishes ("Foods"): 0..4 is used as it is;
/// any other value can only come from a damaged store, is logged with a warning naming
/// `key`, and reads as 0, so every scene shows the Burger and the rotation starts again.
int DishIndex(const char* key, int stored);
/// DishIndex of the stored "Foods".
int StoredFood(const engine::SettingsStore& store);
/// The row of the stored "Foods".
const Dish& StoredDish(const engine::SettingsStore& store);
/// The "Foods" that follows `foods` in the rotation (4 wraps to 0).
int NextFood(int foods);

/// The row whose station is the scene `sceneName`, or null (not a station).
const Dish* FindDishByStation(const std::string& sceneName);

/// A carried dish object recognised: its row and its object entry.
struct DishMatch {
    const Dish* dish = nullptr;
    const DishObject* object = nullptr;
    explicit operator bool() const { return dish != nullptr; }
};
/// By the object's name alone, as the food-ready scene recognises a dish.
DishMatch FindDishByName(const std::string& objectName);
/// By the object's name, else by its tag (a juice glass of any name), as the final live
/// screen recognises a dish; a tag match takes the row's first object.
DishMatch FindCarriedDish(const engine::GameObject& dish);

/// The row whose eating part holds (`dragged`) or is bitten (`!dragged`) as `object`, or null.
const Dish* FindEatenDish(const engine::GameObject& object, bool dragged);

/// The row whose food is called `foodName`, or null.
const Dish* FindDishByFood(const std::string& foodName);

}  // namespace sizzle
