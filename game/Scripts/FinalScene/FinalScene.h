// The food-ready scene: shows the carried dish with its shine, then offers to go live with it.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"

namespace sizzle {

/// Controller of "FinalScene". Finds the carried dish, recognises it by its name
/// (its dish catalogue row), places it, lights that food's shine and reports the stage; the go-live
/// button appears one jingle length after the start and leads to "7_LiveScreen".
class FinalScene : public engine::Behaviour {
public:
    /// The dish on display; filled from the carried dish when empty.
    engine::Ref<engine::GameObject> FinalReadyItem;
    /// One shine per kind of dish: burger, tanghulu stick, pizza board, malatang bowl,
    /// juice glass. All start inactive; the scene lights exactly one.
    std::vector<engine::Ref<engine::GameObject>> ShiningPartilces;
    engine::Ref<engine::GameObject> GoLiveBtn;

    void Start() override;
    /// Bound to the go-live button; only the first press acts.
    void GoLiveScene();

private:
    engine::Routine ShowGoLiveAfter(float seconds);
    bool leaving_ = false;
};

}  // namespace sizzle
