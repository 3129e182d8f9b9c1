// The ready feed: viewers greet the finished dish on the final live screen.
#include "game/Scripts/1_LIveScreen/FinalChatMessageSpawner.h"

#include <spdlog/spdlog.h>

#include "engine/core/Engine.h"
#include "engine/store/SettingsStore.h"
#include "game/Scripts/1_LIveScreen/ChatColumn.h"
#include "game/Scripts/DishCatalogue.h"

namespace sizzle {

using namespace engine;

void FinalChatMessageSpawner::Start() {
    InitializeFoodMessages();
    food_ = StoredDish(Engine::Current().store()).foodName;
    UpdateMessagesForFood(food_);
    feed_ = StartRoutine(SpawnMessagesLoop());
}

void FinalChatMessageSpawner::InitializeFoodMessages() {
    auto filled = [](const Dish& dish, const std::vector<std::string>& templates) {
        std::vector<std::string> texts;
        for (const std::string& line : templates) texts.push_back(chat::ReplaceAll(line, "{0}", dish.foodName));
        return texts;
    };
    for (const Dish& dish : Dishes()) {
        foodMessages[dish.foodName] = filled(dish, dish.chat.ready);
        finishedMessages[dish.foodName] = filled(dish, dish.chat.finished);
    }
}

void FinalChatMessageSpawner::UpdateMessagesForFood(const std::string& foodType) { chat::SelectFood(*this, foodType); }

std::string FinalChatMessageSpawner::GetRandomMessage() {
    if (const std::string* praise = chat::DrawPraise(*this)) return *praise;
    if (const std::string* text = chat::DrawFoodText(*this)) return *text;
    return "Let's cook!";
}

void FinalChatMessageSpawner::SpawnMessage() {
    if (GameObject* msg = chat::CreateMessage(*this, GetRandomMessage()))
        StartRoutine(FadeOutAndDestroy(msg, messageLifetime));
}

void FinalChatMessageSpawner::Cheer() {
    // The dish is gone: every food text from now on is a finished one.
    if (auto it = finishedMessages.find(food_); it != finishedMessages.end())
        messages = it->second;
    else
        spdlog::warn("No finished messages defined for: {}; the feed keeps its texts", food_);
    // Through the feed's own cycle, so the cheer is made only once every message is pushed
    // clear of its place, wherever the cycle it cuts short had got to.
    if (feed_) StopRoutine(feed_);
    feed_ = StartRoutine(CheerThenSpawnMessages());
}

void FinalChatMessageSpawner::SpawnCheer() {
    if (const std::string* text = chat::DrawFoodText(*this))
        if (GameObject* msg = chat::CreateMessage(*this, *text)) StartRoutine(FadeOutAndDestroy(msg, messageLifetime));
}

Routine FinalChatMessageSpawner::CheerThenSpawnMessages() {
    co_await chat::FeedCycle(*this, [this] { SpawnCheer(); }, true);
    co_await chat::FeedLoop(*this, [this] { SpawnMessage(); });
}

Routine FinalChatMessageSpawner::SpawnMessagesLoop() {
    co_await chat::FeedLoop(*this, [this] { SpawnMessage(); });
}

Routine FinalChatMessageSpawner::FadeOutAndDestroy(Ref<GameObject> msgObj, float delay) {
    co_await chat::FadeOutAndDestroy(msgObj, delay, fadeOutDuration);
}

}  // namespace sizzle
