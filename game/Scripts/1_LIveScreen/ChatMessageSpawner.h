// The cooking feed: viewers cheer the streamer on to cook the dish of the round.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"
#include "game/Scripts/1_LIveScreen/ChatFeedSettings.h"

namespace sizzle {

/// Runs by itself from its scene's start until the scene is left: reads "Foods", picks
/// that food's texts and makes a message every `moveUpDuration` + `spawnIngerval`.
class ChatMessageSpawner : public engine::Behaviour, public ChatFeedSettings {
public:
    /// The food name put into the texts for "{food}".
    std::string currentFood = "Burger";

    /// Fills `foodMessages`, selects the stored food's texts and starts the spawn loop.
    void Start() override;

    /// Every food's texts under its name (an existing entry is replaced).
    void InitializeFoodMessages();
    /// `currentFood` := `foodType`, then that food's texts (see chat::SelectFood).
    void UpdateMessagesForFood(const std::string& foodType);
    /// A praise text, or a food text with "{food}" filled, or "Let's cook that <food>!"
    /// when there are no food texts.
    std::string GetRandomMessage();
    void SpawnMessage();
    engine::Routine SpawnMessagesLoop();
    engine::Routine FadeOutAndDestroy(engine::Ref<engine::GameObject> msgObj, float delay);
};

}  // namespace sizzle
