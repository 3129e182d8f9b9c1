// The cooking feed: viewers cheer the streamer on to cook the dish of the round.
#include "game/Scripts/1_LIveScreen/ChatMessageSpawner.h"

#include "engine/core/Engine.h"
#include "engine/store/SettingsStore.h"
#include "game/Scripts/1_LIveScreen/ChatColumn.h"
#include "game/Scripts/DishCatalogue.h"

namespace sizzle {

using namespace engine;

// Runs once and in a set order: the text table is filled, the stored dish replaces the default
// "Burger", and the loop starts last, so no message is drawn for the wrong food.
void ChatMessageSpawner::Start() {
    InitializeFoodMessages();
    UpdateMessagesForFood(StoredDish(Engine::Current().store()).foodName);
    StartRoutine(SpawnMessagesLoop());
}

void ChatMessageSpawner::InitializeFoodMessages() {
    for (const Dish& dish : Dishes()) foodMessages[dish.foodName] = dish.chat.cooking;
}

void ChatMessageSpawner::UpdateMessagesForFood(const std::string& foodType) {
    currentFood = foodType;
    chat::SelectFood(*this, foodType);
}

// Praise is tried first; a null there falls through to a food text, and a null there to the fixed
// line. With "Pizza" selected, that last line reads "Let's cook that Pizza!".
std::string ChatMessageSpawner::GetRandomMessage() {
    if (const std::string* praise = chat::DrawPraise(*this)) return *praise;
    if (const std::string* text = chat::DrawFoodText(*this)) return chat::ReplaceAll(*text, "{food}", currentFood);
    return "Let's cook that " + currentFood + "!";
}

// Each message gets a fade routine of its own, so several can age side by side; when no message
// was made, no routine starts.
void ChatMessageSpawner::SpawnMessage() {
    if (GameObject* msg = chat::CreateMessage(*this, GetRandomMessage()))
        StartRoutine(FadeOutAndDestroy(msg, messageLifetime));
}

Routine ChatMessageSpawner::SpawnMessagesLoop() {
    co_await chat::FeedLoop(*this, [this] { SpawnMessage(); });
}

Routine ChatMessageSpawner::FadeOutAndDestroy(Ref<GameObject> msgObj, float delay) {
    co_await chat::FadeOutAndDestroy(msgObj, delay, fadeOutDuration);
}

}  // namespace sizzle
