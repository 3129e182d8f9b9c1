// The consent SDK's form as the player sees it on the desktop: a card over the game with two answers.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace platform {
class ConsentSdk;
}

namespace sizzle {

/// While the consent SDK has a form waiting for an answer, a canvas above every scene shows
/// it: the question, "Accept" (`ConsentAcceptBtn`) and "Refuse" (`ConsentRefuseBtn`), which a
/// mouse, a finger or the bot presses through input. A screen-wide backdrop keeps the scene
/// underneath from hearing the press. The card goes as soon as the form has its answer.
class ConsentFormView {
public:
    /// Call once per frame after the engine's frame; `sdk` must outlive the view.
    void Keep(platform::ConsentSdk& sdk);

    static constexpr const char* kAcceptButton = "ConsentAcceptBtn";
    static constexpr const char* kRefuseButton = "ConsentRefuseBtn";

private:
    engine::Ref<engine::GameObject> canvas_;
    /// Above the scenes' canvases and the ad overlay, under the save-problem notice.
    static constexpr int kOrder = 900;
};

}  // namespace sizzle
