// The process-wide flag that tells touch-driven gameplay a modal panel covers the scene.
#include "game/Scripts/Utils/GameManager.h"

#include <memory>

namespace sizzle {

namespace {
std::unique_ptr<GameManager>& Slot() {
    static std::unique_ptr<GameManager> instance;
    return instance;
}
}  // namespace

GameManager& GameManager::Instance() {
    if (!Slot()) Slot() = std::make_unique<GameManager>();
    return *Slot();
}

void GameManager::Reset() { Slot().reset(); }

}  // namespace sizzle
