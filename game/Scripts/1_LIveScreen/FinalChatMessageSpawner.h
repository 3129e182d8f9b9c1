// The ready feed: viewers greet the finished dish on the final live screen.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"
#include "game/Scripts/1_LIveScreen/ChatFeedSettings.h"

namespace sizzle {

/// Runs by itself from its scene's start until the scene is left, with the cooking
/// feed's mechanics and the ready templates, each formatted with its food's name once
/// at start.
class FinalChatMessageSpawner : public engine::Behaviour, public ChatFeedSettings {
public:
    /// Fills `foodMessages`, selects the stored food's texts and starts the spawn loop.
    void Start() override;

    /// For each food, a new list of its eight templates with "{0}" filled by its name;
    /// its finished texts likewise.
    void InitializeFoodMessages();
    /// That food's texts (see chat::SelectFood).
    void UpdateMessagesForFood(const std::string& foodType);
    /// A praise text, or a ready text as formatted at start, or "Let's cook!" when there
    /// are no ready texts.
    std::string GetRandomMessage();
    void SpawnMessage();
    /// The viewers react to the finished dish: from now on the feed's food texts are the
    /// food's finished texts (its row's `chat.finished`), nothing is "ready" any more; the
    /// feed's cycle starts again with one of them made at once as its message, which
    /// fades as every message does, and the feed's rhythm goes on from there.
    void Cheer();
    /// The finished texts of every food, formatted at start.
    std::map<std::string, std::vector<std::string>> finishedMessages;
    engine::Routine SpawnMessagesLoop();
    engine::Routine CheerThenSpawnMessages();
    engine::Routine FadeOutAndDestroy(engine::Ref<engine::GameObject> msgObj, float delay);

private:
    void SpawnCheer();
    /// The food the feed talks about, from the stored food at start.
    std::string food_;
    /// The running feed: the loop, or the cheer's cycle and the loop after it.
    engine::RoutineHandle feed_;
};

}  // namespace sizzle
